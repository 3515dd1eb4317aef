// What a server text of 10,000 characters costs a text field once, when the field is made: cut to
// a shrinking box's lines, to a growing HTML block's height, to a line's width, and laid out in a
// plain box that shows only its first lines; against the same field with a normal text. Nothing
// of this is paid again per frame: the fields lay out when a setting changes.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/canvas/GpuTextField.h"
#include "utils/string/StringUtils.h"

using platform::canvas::GpuTextField;
using platform::canvas::TextFieldAutoSize;
using zelvo::StringUtils;

namespace {

std::string longText(std::size_t length, const std::string& word) {
    std::string text;
    while (text.size() < length) text += word + " ";
    return text.substr(0, length);
}

std::size_t lengthOf(const benchmark::State& state) { return static_cast<std::size_t>(state.range(0)); }

// The store's description: 155 x 50, Arial 11, shrinking to fit.
void BM_FitShrinkingBox(benchmark::State& state) {
    const std::string text = longText(lengthOf(state), "Lucky");
    for (auto _ : state) {
        auto field = std::make_shared<GpuTextField>(155, 50, "", "Arial", 11, 0xFFFFFF);
        field->autoScale(true);
        StringUtils::fitText(field.get(), text);
        benchmark::DoNotOptimize(field->texture());
    }
}
BENCHMARK(BM_FitShrinkingBox)->Arg(40)->Arg(10000)->Unit(benchmark::kMillisecond);

// A tournament's rules: HTML 400 wide, growing downwards, at most 463 px.
void BM_FitGrowingHtml(benchmark::State& state) {
    const std::string text = longText(lengthOf(state), "<b>Spin</b> &amp; win<br>");
    for (auto _ : state) {
        auto field = std::make_shared<GpuTextField>(400, 10, "", "Arial", 15, 0xFFFFFF);
        field->isHtmlText(true);
        field->autoSize(TextFieldAutoSize::Vertical);
        StringUtils::fitText(field.get(), text, 463);
        benchmark::DoNotOptimize(field->texture());
    }
}
BENCHMARK(BM_FitGrowingHtml)->Arg(40)->Arg(10000)->Unit(benchmark::kMillisecond);

// A name on one line cut to 200 px.
void BM_CutLine(benchmark::State& state) {
    const std::string text = longText(lengthOf(state), "Ann");
    for (auto _ : state) {
        auto field = std::make_shared<GpuTextField>(300, 30, text, "Arial", 14, 0xFFFFFF, true);
        StringUtils::cutTextField(field.get(), 200);
        benchmark::DoNotOptimize(field->texture());
    }
}
BENCHMARK(BM_CutLine)->Arg(20)->Arg(10000)->Unit(benchmark::kMillisecond);

// A plain box given the whole text (no cut rule): it lays out what it can show.
void BM_PlainBox(benchmark::State& state) {
    const std::string text = longText(lengthOf(state), "Lucky");
    for (auto _ : state) {
        auto field = std::make_shared<GpuTextField>(282, 187, text, "Arial", 15, 0xFFFFFF);
        benchmark::DoNotOptimize(field->texture());
    }
}
BENCHMARK(BM_PlainBox)->Arg(40)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
