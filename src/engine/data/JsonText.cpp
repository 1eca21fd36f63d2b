// Json to and from text.

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/core/Fault.h"
#include "engine/data/Json.h"
#include "engine/data/SourceError.h"

namespace tarnwick {
namespace {

// Freeing and writing recurse, so hostile input must not nest without end.
constexpr size_t MAX_DEPTH = 128;
constexpr int INDENT = 2;

// Builds a value from the parser's events. It is strict when it is given a file name.
class Builder final : public nlohmann::json::json_sax_t {
public:
    // Both the text and the file name are borrowed, so they must outlive `Build`. A null file name
    // selects the lenient mode.
    Builder(std::string_view text, const std::string* file) : _text(text), _file(file) {}

    Json Build() {
        // The returned flag can be ignored: malformed input, including anything left over after
        // the first value, arrives in `parse_error`, which throws. `_result` is therefore returned
        // only when it is complete.
        nlohmann::json::sax_parse(_text, this);
        return std::move(_result);
    }

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(int64_t value) override { return Put(value); }
    // Integers without a minus sign arrive here. 9223372036854775807 still fits and stays an
    // integer; 9223372036854775808 does not and becomes a real, which may round larger numbers.
    bool number_unsigned(uint64_t value) override {
        return std::in_range<int64_t>(value) ? Put(value) : Put(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& text) override { return Put(std::move(text)); }
    bool binary(binary_t&) override { return false; }

    bool start_array(size_t) override { return Open(); }
    bool start_object(size_t) override { return Open(); }
    // The argument is built from the innermost container before `Close` removes that container.
    bool end_array() override { return Close(Json::Array(std::move(_open.back().items))); }
    bool end_object() override { return Close(Json::Object(std::move(_open.back().members))); }

    // A repeated name is refused in strict mode. Otherwise it keeps its first place and takes its
    // last value: {"a":1,"b":2,"a":3} gives a=3, then b=2. The name is copied into `positions`
    // before it is moved into `members`, so the order of these steps matters.
    bool key(std::string& name) override {
        Container& object = _open.back();
        const auto [entry, isNew] = object.positions.emplace(name, object.members.Count());
        if (!isNew && _file) Refuse(0, Format("the member \"{0}\" is given twice", name));
        if (isNew) object.members.Add({std::move(name), Json()});
        object.current = entry->second;
        return true;
    }

    bool parse_error(size_t position, const std::string&,
                     const nlohmann::json::exception& error) override {
        // `position` counts from 1 and includes the offending byte. In "[1,\n]" the bracket is
        // byte 5, the four bytes before it hold one newline, and the error is placed on the second
        // line.
        const std::string_view before = _text.substr(0, position - 1);
        const std::string_view message = error.what();
        // The library starts its messages with an identifier in square brackets, which is cut off
        // here.
        Refuse(static_cast<int>(std::ranges::count(before, '\n')) + 1,
               std::string(message.substr(message.find("] ") + 2)));
    }

private:
    struct Container {
        List<Json> items;
        List<Json::Member> members;
        std::unordered_map<std::string, int> positions;
        // The member whose value comes next; none in an array.
        int current = -1;
    };

    // `line` is 0 where the parser's event carries no position. Without a file name the line is
    // not reported at all.
    [[noreturn]] void Refuse(int line, const std::string& message) const {
        if (_file) throw SourceError(*_file, line, message);
        throw Fault(message);
    }

    bool Open() {
        // The check comes before the push, so 128 containers may be open at once and the 129th is
        // refused.
        if (_open.size() == MAX_DEPTH) Refuse(0, "the JSON is nested too deeply");
        _open.emplace_back();
        return true;
    }

    // The finished container has to go first, so that `Put` sees its parent, or no container at
    // all when the outermost value ends.
    bool Close(Json value) {
        _open.pop_back();
        return Put(std::move(value));
    }

    // Every value ends up here, scalar or finished container. With nothing open it is the result
    // itself. In an object, `key` has already added a member with an empty value and set `current`
    // to it, so the value only fills that place.
    bool Put(Json value) {
        if (_open.empty()) {
            _result = std::move(value);
        } else if (Container& parent = _open.back(); parent.current < 0) {
            parent.items.Add(std::move(value));
        } else {
            parent.members[parent.current].value = std::move(value);
        }
        return true;
    }

    std::string_view _text;
    const std::string* _file;
    std::vector<Container> _open;
    Json _result;
};

// JSON has no NaN or infinities, so they are written as text. A whole number gets ".0", since a
// plain 3 would be read back as an integer: 3.0 gives "3.0", while 1e+20 already shows that it is
// real.
std::string RealText(double number) {
    if (std::isnan(number)) return "\"NaN\"";
    if (std::isinf(number)) return number > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    const std::string text = fmt::format("{}", number);
    return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

// Bytes that are not UTF-8 are replaced, so that what is written can always be read again.
std::string Quoted(const std::string& text) {
    // Printable ASCII without quotes or backslashes needs no escaping and skips the library's
    // slower route.
    const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
    if (std::ranges::all_of(text, isPlain)) return '"' + text + '"';
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

class Writer {
public:
    explicit Writer(bool indented) : _indented(indented) {}

    // The text is moved out, so a Writer serves for one value.
    std::string Text(const Json& value) {
        Write(value);
        return std::move(_text);
    }

private:
    void Write(const Json& value) {
        switch (value.kind()) {
            case Json::Kind::NONE: _text += "null"; break;
            case Json::Kind::BOOL: _text += value.AsBool() ? "true" : "false"; break;
            case Json::Kind::INTEGER: _text += std::to_string(value.AsLong()); break;
            case Json::Kind::REAL: _text += RealText(value.AsDouble()); break;
            case Json::Kind::TEXT: _text += Quoted(value.AsText()); break;
            case Json::Kind::ARRAY: WriteAll('[', value.items(), ']'); break;
            case Json::Kind::OBJECT: WriteAll('{', value.members(), '}'); break;
        }
    }

    void Write(const Json::Member& member) {
        _text += Quoted(member.name);
        _text += _indented ? ": " : ":";
        Write(member.value);
    }

    template <class Entry>
    void WriteAll(char opening, const List<Entry>& entries, char closing) {
        _text += opening;
        ++_depth;
        for (const Entry& entry : entries) {
            // The first entry is recognised by its address, so the loop must go over the entries
            // themselves and not over copies.
            if (&entry != entries.data()) _text += ',';
            BreakLine();
            Write(entry);
        }
        --_depth;
        // The depth has already dropped, so the closing bracket lines up with the line that opened
        // it. An empty container stays on one line, as [] or {}.
        if (!entries.empty()) BreakLine();
        _text += closing;
    }

    void BreakLine() {
        if (_indented) _text += '\n' + std::string(_depth * INDENT, ' ');
    }

    bool _indented;
    size_t _depth = 0;
    std::string _text;
};

}  // namespace

Json Json::Parse(std::string_view text) { return Builder(text, nullptr).Build(); }

Json Json::ParseSource(std::string_view text, const std::string& file) {
    return Builder(text, &file).Build();
}

std::string Json::Dump() const { return Writer(false).Text(*this); }

std::string Json::DumpIndented() const { return Writer(true).Text(*this); }

}  // namespace tarnwick
