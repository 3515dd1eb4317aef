/*
 * Prepares what the info window shows from the record it was opened with. `initClass` must run
 * first: it stores the record and writes the three texts into it under their keys.
 * `getViewDataObject` then reads the record's `key`, lets `titleOf` decide whether that key is
 * known, and packs the picture entry and the text into a `ViewData`. The record is the only state
 * the two steps share.
 */
#include "gameViews/PopupWindows/info/InfoWindowModel.h"

#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

namespace pj = platform::json;

// The string is built on the first call and lives until the program ends, so the returned
// reference stays valid. The adjacent literals join into one string; each paragraph but the last
// ends in two line breaks, which puts the blank line between paragraphs and none after the text.
const std::string& InfoWindowModel::fillerText() {
    // Placeholder prose until the real texts are written: ten paragraphs, 3,853 characters.
    static const std::string text =
    "Reprehenderit curae incididunt aliqua ut nostrud vestibulum labore sed qui do veniam ut. Magna laborum quis phasellus et ea mollit et curae incididunt deserunt tempor duis et. Irure felis ex bibendum excepteur ullamco occaecat primis nostrud dolore et sunt et varius. Nec eros et consequat pharetra pretium excepteur curabitur ad pharetra tincidunt nunc vulputate ullamcorper.\n\n"
    "Aliqua ex purus metus cillum vulputate reprehenderit felis metus eiusmod enim nec. A et et magna quis a varius dolore et elit ullamcorper varius ultrices. Consectetur feugiat nibh fugiat aliquip nunc et officia turpis consequat pretium curae cubilia. Ad cillum ullamcorper aliquam nullam aute leo nullam nec rutrum luctus id reprehenderit minim pariatur. Id id sit viverra excepteur gravida varius ipsum in metus.\n\n"
    "Luctus commodo purus ut et cubilia curae aliquam cubilia ullamco condimentum aliquam et. Magna culpa odio esse nisi vulputate ut ullamco lorem reprehenderit ut. Vestibulum adipiscing aliqua culpa faucibus reprehenderit tincidunt sem vestibulum. Ea aliquip viverra eros nisi condimentum elit minim irure ullamco vulputate gravida nisi esse fermentum. Sunt eu consequat in adipiscing eu pharetra quis.\n\n"
    "Fermentum vestibulum cillum rutrum mollit varius felis lorem sollicitudin mollit cupidatat laborum. Anim proident fermentum nunc rutrum elit elit nullam pede nulla cupidatat sem ullamcorper a. Ad deserunt ullamco anim pede non integer sunt condimentum lorem nisi sem minim. Posuere proident nisi pariatur ut mauris veniam curae feugiat. Minim velit fugiat commodo elit reprehenderit eros in varius a voluptate consequat consectetur sit.\n\n"
    "Tincidunt aute ut cupidatat qui elit tincidunt qui et. Felis nulla metus consequat et nibh placerat fermentum metus lorem consequat. Tincidunt magna amet odio excepteur ipsum reprehenderit nulla irure varius. Et felis fermentum eu condimentum laboris labore pretium occaecat. Eiusmod exercitation sed dui elit dolore maecenas felis sed purus proident odio. Magna varius nisi sed pretium eu nulla proident ullamcorper aute nec ea cubilia maecenas nec.\n\n"
    "Laborum blandit aliqua qui eros ea voluptate vestibulum irure. Aute eros deserunt nostrud curae viverra esse mollit esse leo purus erat. Metus non rutrum luctus quis vestibulum amet integer placerat odio amet ultrices sollicitudin. Purus dolore nisi anim ullamco minim gravida a eiusmod excepteur a consequat. Nulla erat reprehenderit ut purus nunc felis veniam nullam labore excepteur phasellus aliqua orci.\n\n"
    "Veniam nulla minim deserunt magna gravida ea et. Integer nec orci consequat tempor tincidunt laborum nisi. Gravida incididunt excepteur proident elit bibendum eu sunt et ullamcorper. A sem amet tincidunt do sit amet sed occaecat purus. Curabitur ullamcorper laboris leo nunc cubilia sed bibendum officia anim vulputate non aute erat sem. Consequat sit aliqua lacus leo esse labore minim.\n\n"
    "Sed varius curabitur commodo tempor placerat sint velit orci ullamcorper lorem gravida vestibulum sollicitudin. Curabitur sed elit officia rutrum excepteur lorem mauris luctus minim varius nullam lorem. Pretium sed ipsum quis gravida veniam irure aliquam eiusmod cubilia consectetur. Eros id minim eu voluptate posuere felis nunc reprehenderit varius in tempor. Sed aute tincidunt sed amet anim minim elit eiusmod duis consequat ullamco faucibus dui.\n\n"
    "Amet varius curabitur felis gravida lorem et magna. Tincidunt dolore varius tincidunt enim gravida est sunt id. Nunc luctus enim nisi turpis tempor non enim in sollicitudin lacus eros duis sit condimentum. Viverra orci exercitation officia felis et fermentum turpis. Eros eros ex proident elit minim varius amet et placerat enim sed dui orci posuere. Culpa enim quis irure tincidunt gravida consequat consequat magna nullam nisi.\n\n"
    "Id et viverra cubilia adipiscing velit lorem felis dui erat eros irure nec. Nulla erat.";
    return text;
}

// The comparison is by content and exact, so "help" finds a picture while "Help" or an empty key
// gives null. The pointer refers to the shared entry in `MainTextureUI`: the caller does not own
// it and must check it for null before use.
const TextureEntry* InfoWindowModel::titleOf(const std::string& key) {
    if (key == KEY_ABOUT) return &MainTextureUI::ABOUT_TITLE;
    if (key == KEY_HELP) return &MainTextureUI::HELP_TITLE;
    if (key == KEY_TOS) return &MainTextureUI::TOS_TITLE;
    return nullptr;
}

void InfoWindowModel::initClass(const std::shared_ptr<ProtoPopupView>& view, const std::any& obj) {
    // The pointer form of `any_cast` gives null, and does not throw, when `obj` is empty or holds
    // another type. In that case, or when the JSON is no object, `record_` keeps its earlier
    // value, at first an empty object, so the fields below can still be set by name.
    if (const auto* record = std::any_cast<pj::Json>(&obj); record && record->is_object()) record_ = *record;
    // Runs after the record is taken over, so a field of the opening record named "about", "help"
    // or "tos" is replaced by the filler. The `key` field is left as it came.
    for (const char* key : {KEY_ABOUT, KEY_HELP, KEY_TOS}) record_[key] = fillerText();
    // The base class is given the completed record rather than `obj`, so it too receives an object
    // holding the texts, even when the window was opened with nothing.
    BaseWindowModel::initClass(view, record_);
}

// The result holds a `ViewData` by value, and the view must cast to exactly that type. For
// example, {key: "help"} gives the help picture and the filler, while {key: "news", news: "x"}
// gives no picture and an empty text, although the record has a field of that name.
std::any InfoWindowModel::getViewDataObject() const {
    const std::string key = pj::readText(record_, "key");
    ViewData data;
    data.title = titleOf(key);
    // Only the three keys carry a text: any other key (even one naming another field of the
    // record) shows an empty one.
    if (data.title) data.info = pj::readText(record_, key);
    return data;
}

}  // namespace zelvo
