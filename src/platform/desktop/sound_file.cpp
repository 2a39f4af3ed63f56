/*
 * Decodes a sound file with libsndfile and passes it to OpenAL buffer by buffer; the file handle
 * keeps the read position, so each read goes on where the last one stopped.
 */
#include "platform/desktop/sound_file.hpp"

#include <AL/alext.h>

#include <stdexcept>
#include <vector>

// `info` is declared before `file`, so it is zeroed before sf_open fills it in.
Sound_File::Sound_File(const std::string& path) : file(sf_open(path.c_str(), SFM_READ, &info))
{
    if (!file) {
        throw std::runtime_error("cannot load " + path + ": " + sf_strerror(nullptr));
    }
    if (info.channels > 2) {
        throw std::runtime_error("cannot load " + path + ": it is neither mono nor stereo");
    }
}

// As floats, because decoded music can overshoot full scale, and whole numbers would wrap round.
bool Sound_File::read_into(ALuint buffer, sf_count_t frames, bool loop)
{
    std::vector<float> samples(static_cast<std::size_t>(frames * info.channels));
    sf_count_t got = sf_readf_float(file.get(), samples.data(), frames);
    // With 8192 frames wanted and 3000 left, the other 5192 come from the start. It rewinds once
    // at most, so a very short file can leave the buffer partly filled.
    if (loop && got < frames && sf_seek(file.get(), 0, SEEK_SET) == 0) {
        got += sf_readf_float(file.get(), samples.data() + got * info.channels, frames - got);
    }
    if (got <= 0) {
        return false;
    }
    alBufferData(buffer, info.channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32,
                 samples.data(), static_cast<ALsizei>(got * info.channels * sf_count_t{sizeof(float)}),
                 info.samplerate);
    return true;
}
