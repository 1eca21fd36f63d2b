/*
 * Replaces variables and arithmetic in template text. Substitute copies plain characters and hands
 * what follows a '$' to a Reader, a recursive descent parser that shares and shortens the same
 * view of the text. Bracketed, Sum, Product and Operand each handle one level of precedence, and
 * names found on the way are looked up through Variables::Get. Results go back to text through
 * Spell.
 */
#include "Variables.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>

namespace tarnwick {
namespace {

constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180;

// A well-mixed value in [0, 1) that depends on the seed alone, so that packing is repeatable.
double Noise(double seed) {
    // Seeds are told apart in steps of a thousandth; closer ones can give the same value.
    auto bits = static_cast<uint64_t>(std::llround(seed * 1000)) + 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    // The shift leaves 53 bits, which a double holds exactly, so the result cannot round up to 1.
    return std::ldexp(static_cast<double>((bits ^ (bits >> 31)) >> 11), -53);
}

// Reads names and arithmetic off the front of a text.
class Reader {
public:
    Reader(std::string_view& text, const Variables& variables)
        : _text(text), _variables(variables) {}

    bool Take(char c) {
        if (!_text.starts_with(c)) return false;
        _text.remove_prefix(1);
        return true;
    }

    void Expect(char c) {
        if (!Take(c))
            throw std::invalid_argument(fmt::format("expected '{}' before \"{}\"", c, _text));
    }

    std::string_view Name() {
        size_t length = 0;
        // An underscore ends a name too, and the result may be empty.
        while (length < _text.size() && std::isalnum(static_cast<unsigned char>(_text[length])))
            ++length;
        const std::string_view name = _text.substr(0, length);
        _text.remove_prefix(length);
        return name;
    }

    // The value of what follows an opening bracket, up to the closing one.
    double Bracketed() {
        double value = Sum();
        // Comparisons bind loosest and give 1 or 0, so "(2+1<4)" is 1 and can be used as a factor.
        if (Take('<')) value = value < Sum();
        if (Take('>')) value = value > Sum();
        Expect(')');
        return value;
    }

private:
    double Sum() {
        // Looping rather than recursing groups from the left: 10-4-3 is 3, not 9.
        for (double value = Product();;) {
            if (Take('+'))
                value += Product();
            else if (Take('-'))
                value -= Product();
            else
                return value;
        }
    }

    double Product() {
        for (double value = Operand();;) {
            if (Take('*'))
                value *= Operand();
            else if (Take('/'))
                value /= Operand();
            else if (Take('%'))
                value = std::fmod(value, Operand());
            else
                return value;
        }
    }

    double Operand() {
        while (Take(' ')) {
        }
        // Spaces are eaten on both sides of an operand, so the callers find the next operator at
        // the front of the text. A minus binds tighter than any operator between operands.
        const double value = Take('-') ? -Operand() : Take('(') ? Bracketed() : NumberOrName();
        while (Take(' ')) {
        }
        return value;
    }

    double NumberOrName() {
        // A number must start with a digit: ".5" is refused, and a sign has already been taken by
        // Operand.
        if (!_text.empty() && std::isdigit(static_cast<unsigned char>(_text[0]))) {
            double value = 0;
            _text.remove_prefix(std::from_chars(_text.begin(), _text.end(), value).ptr -
                                _text.begin());
            return value;
        }
        const std::string_view name = Name();
        if (name.empty())
            throw std::invalid_argument(fmt::format("expected a number before \"{}\"", _text));
        // The bracket must follow the name directly; with a space between, the name is looked up
        // as a variable.
        if (Take('(')) return Call(name, Bracketed());
        if (const auto number = SpelledNumber(_variables.Get(name))) return *number;
        throw std::invalid_argument(fmt::format("`{}` is not a number", name));
    }

    static double Call(std::string_view function, double x) {
        // Angles are in degrees, so sin(30) is 0.5.
        if (function == "sin") return std::sin(x * RADIANS_PER_DEGREE);
        if (function == "cos") return std::cos(x * RADIANS_PER_DEGREE);
        if (function == "abs") return std::abs(x);
        if (function == "floor") return std::floor(x);
        if (function == "noise") return Noise(x);
        throw std::invalid_argument(fmt::format("there is no function `{}`", function));
    }

    // A reference to the caller's view, so whatever is read here is gone from the caller's text as
    // well.
    std::string_view& _text;
    const Variables& _variables;
};

std::string Spell(double number) {
    if (!std::isfinite(number)) throw std::invalid_argument("division by zero");
    constexpr double STEPS_PER_UNIT = 1e5;
    // Five decimals hide binary noise, so 0.1+0.2 is written as 0.3. Adding 0.0 turns a negative
    // zero, left by rounding a tiny negative number, into a plain one.
    return fmt::format("{}", std::round(number * STEPS_PER_UNIT) / STEPS_PER_UNIT + 0.0);
}

}  // namespace

const std::string& Variables::Get(std::string_view name) const {
    // A variable here hides one of the same name further out. The search ends with an error at the
    // scope that has no outer one.
    if (const auto found = _values.find(name); found != _values.end()) return found->second;
    if (!_outer) throw std::invalid_argument(fmt::format("there is no variable `{}`", name));
    return _outer->Get(name);
}

std::string Variables::Substitute(std::string_view text) const {
    std::string result;
    Reader reader(text, *this);
    while (!text.empty()) {
        if (!reader.Take('$')) {
            result += text[0];
            text.remove_prefix(1);
        } else if (reader.Take('(')) {
            result += Spell(reader.Bracketed());
        } else {
            const bool braced = reader.Take('{');
            // The value is inserted as it stands and not scanned again for '$'. Braces are needed
            // when a letter or digit follows, as in "${size}px".
            result += Get(reader.Name());
            if (braced) reader.Expect('}');
        }
    }
    return result;
}

std::optional<double> SpelledNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The whole text must be used up, so "12px" gives nothing. The last test turns away "inf" and
    // "nan", which from_chars accepts.
    if (error != std::errc() || end != text.end() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace tarnwick
