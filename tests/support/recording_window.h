// A window for tests that records every call the rules and the engine make:
// drawing, texts per slot, sounds, waits, ticks, messages and the game's end.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/window_seam.h"

namespace go::test {

// The control name of a text slot, as the calls log writes it.
inline std::string_view SlotName(TextSlot slot) {
  switch (slot) {
    case TextSlot::Label11: return "Label11";
    case TextSlot::Label13: return "Label13";
    case TextSlot::Label19: return "Label19";
    case TextSlot::Label20: return "Label20";
    case TextSlot::Label7: return "Label7";
    case TextSlot::Label9: return "Label9";
    case TextSlot::Label23: return "Label23";
    case TextSlot::Memo2: return "Memo2";
    case TextSlot::Memo3: return "Memo3";
    case TextSlot::Memo5: return "Memo5";
    case TextSlot::Memo6: return "Memo6";
  }
  return "?";
}

class RecordingWindow : public WindowSeam {
 public:
  // Every call in order, one line each: "ErasePoint 26 25", "DrawStone 26 25 black",
  // "DrawBlackDot 26 25", "DrawWhiteDot 26 25", "RedrawMoveNumberAt 132",
  // "ShowText Label7 3", "PlaySound pin.wav", "Wait 200", "TickCount",
  // "ProcessMessages", "EndGame".
  std::vector<std::string> calls;
  std::map<TextSlot, std::string> texts;                      // the latest text of each slot
  std::map<TextSlot, std::vector<std::string>> textHistory;   // every text each slot was given
  std::vector<std::string> sounds;
  std::vector<int> waits;
  int processMessagesCount = 0;
  int endGameCount = 0;
  // TickCount answers tick and then advances it by tickStep.
  unsigned tick = 0;
  unsigned tickStep = 0;
  // Runs inside ProcessMessages: a test presses a button while the computer thinks.
  std::function<void()> onProcessMessages;

  void ErasePoint(int x, int y) override { Log("ErasePoint " + Pair(x, y)); }
  void DrawStone(int x, int y, bool isBlack) override {
    Log("DrawStone " + Pair(x, y) + (isBlack ? " black" : " white"));
  }
  void DrawBlackDot(int x, int y) override { Log("DrawBlackDot " + Pair(x, y)); }
  void DrawWhiteDot(int x, int y) override { Log("DrawWhiteDot " + Pair(x, y)); }
  void RedrawMoveNumberAt(int p) override { Log("RedrawMoveNumberAt " + std::to_string(p)); }
  void ShowText(TextSlot slot, std::string_view text) override {
    texts[slot] = std::string(text);
    textHistory[slot].emplace_back(text);
    Log("ShowText " + std::string(SlotName(slot)) + " " + std::string(text));
  }
  void PlaySound(std::string_view fileName) override {
    sounds.emplace_back(fileName);
    Log("PlaySound " + std::string(fileName));
  }
  void Wait(int ms) override {
    waits.push_back(ms);
    Log("Wait " + std::to_string(ms));
  }
  unsigned TickCount() override {
    Log("TickCount");
    const unsigned now = tick;
    tick += tickStep;
    return now;
  }
  void ProcessMessages() override {
    ++processMessagesCount;
    Log("ProcessMessages");
    if (onProcessMessages) onProcessMessages();
  }
  void EndGame() override {
    ++endGameCount;
    Log("EndGame");
  }

  // The latest text of a slot, empty when it was never written.
  std::string Text(TextSlot slot) const {
    auto it = texts.find(slot);
    return it == texts.end() ? std::string() : it->second;
  }
  // Number of logged calls that begin with prefix ("DrawStone", "ShowText Memo3").
  int Count(std::string_view prefix) const {
    int n = 0;
    for (const auto& c : calls) n += c.starts_with(prefix) ? 1 : 0;
    return n;
  }
  // Forgets everything recorded so far (the tick stays).
  void Clear() {
    calls.clear();
    texts.clear();
    textHistory.clear();
    sounds.clear();
    waits.clear();
    processMessagesCount = 0;
    endGameCount = 0;
  }

 private:
  static std::string Pair(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }
  void Log(std::string line) { calls.push_back(std::move(line)); }
};

}  // namespace go::test
