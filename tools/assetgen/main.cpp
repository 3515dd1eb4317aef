// assetgen: draws the client's stand-in art from the manifest. No original art exists; every
// picture and sound the client loads is made here at build time.
//
//   assetgen MANIFEST OUTPUT_DIR
//
// Writes the atlases (XML + PNG; linked from the folders the manifest's "atlasLinks" name for
// their folder), the pictures of their own, the sounds (WAV) and the SNG
// animations under OUTPUT_DIR, then OUTPUT_DIR/assetgen.stamp.

#include <exception>
#include <fstream>
#include <iostream>
#include <string>

#include "Manifest.h"
#include "Outputs.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: assetgen MANIFEST OUTPUT_DIR\n";
        return 2;
    }
    try {
        std::ifstream in(argv[1]);
        if (!in) throw std::runtime_error(std::string("cannot read ") + argv[1]);
        const auto manifest = assetgen::readManifest(assetgen::Json::parse(in, nullptr, true, true));
        const std::string root = argv[2];
        for (const auto& a : manifest.atlases) {
            assetgen::writeAtlas(a, root);
            if (const auto links = manifest.atlasLinks.find(a.dir); links != manifest.atlasLinks.end())
                for (const auto& link : links->second) assetgen::linkAtlas(a, root, link);
        }
        for (const auto& p : manifest.pictures) assetgen::writePicture(p, root);
        for (const auto& s : manifest.sounds) assetgen::writeSound(s, root);
        for (const auto& s : manifest.sng) assetgen::writeSng(s, root);
        std::string stamp = std::to_string(manifest.atlases.size()) + " atlases, " +
                            std::to_string(manifest.sounds.size()) + " sounds\n";
        assetgen::writeFile(root + "/assetgen.stamp", {stamp.begin(), stamp.end()});
    } catch (const std::exception& e) {
        std::cerr << "assetgen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
