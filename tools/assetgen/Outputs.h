#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Manifest.h"

namespace assetgen {

// Packs the atlas's frames into one picture and writes <dir>/<name>.png and <dir>/<name>.xml
// (the TextureAtlas description, imagePath naming the picture).
void writeAtlas(const AtlasSpec& atlas, const std::string& root);

// Links <link>/<name>.png and <link>/<name>.xml (under the root) to the atlas's files, replacing
// whatever stood there.
void linkAtlas(const AtlasSpec& atlas, const std::string& root, const std::string& link);

// Writes a picture of its own.
void writePicture(const PictureSpec& picture, const std::string& root);

// Synthesises a sound (16-bit mono PCM WAV at 22050 Hz) of the manifest entry's voice, notes and length.
void writeSound(const SoundSpec& sound, const std::string& root);

// Writes an SNG animation: raw DEFLATE of the big-endian header, the base picture and one
// picture of the changing region per frame.
void writeSng(const SngSpec& sng, const std::string& root);

void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace assetgen
