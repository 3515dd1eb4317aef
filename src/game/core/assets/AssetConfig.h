#pragma once

namespace zelvo {

// The base paths of the packaged files: the packaged sources, their pictures and their music.
class AssetConfig {
  public:
    static constexpr const char* EMBDED_SRC = "/EmbdedSrc/";
    static constexpr const char* IMG = "EmbdedSrc/img/";
    static constexpr const char* MUSIK = "EmbdedSrc/musik/";
};

}  // namespace zelvo
