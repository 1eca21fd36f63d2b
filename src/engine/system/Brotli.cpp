/*
 * Wraps the Brotli library for whole strings held in memory. Compress makes one call into a buffer
 * of the largest possible size, while Decompress streams, since the length of its result is not
 * known beforehand.
 */
#include "engine/system/Brotli.h"

#include <brotli/decode.h>
#include <brotli/encode.h>

#include <memory>

#include "engine/core/Fault.h"

namespace tarnwick::Brotli {

std::string Compress(std::string_view bytes, int quality, int windowBits) {
    size_t size = BrotliEncoderMaxCompressedSize(bytes.size());
    std::string stream(size, '\0');
    // Goes in with size as the room available and comes out with it as the bytes written, to which
    // the string is then cut.
    if (!BrotliEncoderCompress(quality, windowBits, BROTLI_MODE_GENERIC, bytes.size(),
                               reinterpret_cast<const uint8_t*>(bytes.data()), &size,
                               reinterpret_cast<uint8_t*>(stream.data()))) {
        throw Fault("Brotli compression failed");
    }
    stream.resize(size);
    return stream;
}

std::optional<std::string> Decompress(std::string_view stream) {
    const std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> decoder(
        BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), &BrotliDecoderDestroyInstance);
    const auto* input = reinterpret_cast<const uint8_t*>(stream.data());
    size_t inputLeft = stream.size();
    std::string bytes;
    BrotliDecoderResult result = BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT;
    while (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) {
        // With no output buffer offered, the decoder keeps the data in its own, from which the
        // loop below takes it.
        size_t noRoom = 0;
        result = BrotliDecoderDecompressStream(decoder.get(), &inputLeft, &input, &noRoom, nullptr,
                                               nullptr);
        while (BrotliDecoderHasMoreOutput(decoder.get())) {
            // Zero asks for as much as is ready. The memory remains the decoder's, so it is copied
            // before the next call.
            size_t size = 0;
            const uint8_t* output = BrotliDecoderTakeOutput(decoder.get(), &size);
            bytes.append(reinterpret_cast<const char*>(output), size);
        }
    }
    // Input that ends too early stops the loop asking for more, and so counts as a failure just as
    // corrupt input does.
    if (result != BROTLI_DECODER_RESULT_SUCCESS) return std::nullopt;
    return bytes;
}

}  // namespace tarnwick::Brotli
