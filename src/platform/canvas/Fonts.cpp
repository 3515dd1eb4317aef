/*
 * Builds one Pango font map and one context for the whole process and hands them to the text code.
 * The entry points here go through Fonts::load(), which runs setUp() once, so the two globals are
 * set before they are read. Layouts share the one context, so its resolution and font options
 * apply to all of them.
 */
#include "platform/canvas/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangofc-fontmap.h>
#include <pango/pangofc-font.h>

#include <mutex>
#include <stdexcept>

#include "platform/canvas/FontsConf.h"
#include "platform/canvas/PangoText.h"

namespace platform::canvas {
namespace {

PangoFontMap* gFontMap = nullptr;
PangoContext* gContext = nullptr;
std::once_flag gOnce;

// The globals are assigned last, so a throw leaves both null. The once flag then stays unset, and
// the next load() tries again.
void setUp() {
    // The machine's configuration first (its font directories and defaults), then our rules,
    // which run after every rule of the machine's.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) throw std::runtime_error("fontconfig: cannot load the font configuration");
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(detail::kFontsConf),
                                        FcTrue)) {
        // Nothing else holds the configuration yet, so it is released here before the throw.
        FcConfigDestroy(config);
        throw std::runtime_error("fontconfig: the client's font rules do not parse");
    }
    FcConfigSetCurrent(config);  // cairo's own font lookups use the same rules
    PangoFontMap* map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    if (!map) throw std::runtime_error("pango: no FreeType font map");
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), config);
    FcConfigDestroy(config);  // the current-config slot and the font map hold their references
    // At 72 dpi a 12 point font is 12 pixels high; at 96 it would be 16.
    pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(map), 72.0);

    PangoContext* ctx = pango_font_map_create_context(map);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    // Without hinting, outlines and advances are not snapped to the pixel grid, so text widths
    // scale evenly with the font size.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(ctx, options);
    cairo_font_options_destroy(options);
    pango_cairo_context_set_resolution(ctx, 72.0);
    // Pango rounds glyph positions to whole units by default, which would undo the unhinted
    // metrics.
    pango_context_set_round_glyph_positions(ctx, FALSE);
    gFontMap = map;
    gContext = ctx;
}

}  // namespace

void Fonts::load() { std::call_once(gOnce, setUp); }

// Loads the font as a layout would and reads the file from its pattern. The result is empty when
// no font loads or the pattern names no file.
std::string Fonts::fileFor(const std::string& family, bool bold, bool italic) {
    load();
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, family.c_str());
    pango_font_description_set_weight(desc, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(desc, italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_font_description_set_absolute_size(desc, 12 * PANGO_SCALE);
    PangoFont* font = pango_font_map_load_font(gFontMap, gContext, desc);
    pango_font_description_free(desc);
    std::string file;
    if (font && PANGO_IS_FC_FONT(font)) {
        FcChar8* path = nullptr;
        G_GNUC_BEGIN_IGNORE_DEPRECATIONS
        FcPattern* pattern = PANGO_FC_FONT(font)->font_pattern;
        G_GNUC_END_IGNORE_DEPRECATIONS
        if (pattern && FcPatternGetString(pattern, FC_FILE, 0, &path) == FcResultMatch && path) {
            // The path belongs to the pattern, so it is copied before the font is released below.
            file = reinterpret_cast<const char*>(path);
            auto slash = file.find_last_of('/');
            if (slash != std::string::npos) file = file.substr(slash + 1);
        }
    }
    if (font) g_object_unref(font);
    return file;
}

namespace detail {

// The caller borrows this pointer; the global keeps the reference.
PangoFontMap* fontMap() {
    Fonts::load();
    return gFontMap;
}

GPtr<PangoLayout> newLayout() {
    Fonts::load();
    return GPtr<PangoLayout>(pango_layout_new(gContext));
}

}  // namespace detail
}  // namespace platform::canvas
