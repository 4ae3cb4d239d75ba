#pragma once
// An advertising network for tests: loads answer at once (filled or not), a show ends at once
// with `result`, or stays open until the test calls finish().
#include <optional>
#include <vector>

#include "platform/services/AdNetwork.h"

namespace engine::test {

class FakeAdNetwork : public AdNetwork {
 public:
  bool filled = true;
  std::optional<AdShowResult> result = AdShowResult::Completed;
  std::vector<AdFormat> shown;
  int loads = 0;

  void initialise(std::function<void()> done) override {
    initialised_ = true;
    if (done) done();
  }
  bool initialised() const override { return initialised_; }
  void load(AdFormat format, const std::string&) override {
    ++loads;
    loaded_[static_cast<size_t>(format)] = filled;
  }
  bool isLoaded(AdFormat format) const override { return loaded_[static_cast<size_t>(format)]; }
  void show(AdFormat format, Opened opened, Closed closed) override {
    if (!isLoaded(format)) {
      if (closed) closed(AdShowResult::Failed);
      return;
    }
    loaded_[static_cast<size_t>(format)] = false;
    shown.push_back(format);
    if (opened) opened();
    if (result) {
      if (closed) closed(*result);
    } else {
      open_ = std::move(closed);
    }
  }
  /// Ends the ad left open.
  void finish(AdShowResult r) {
    if (auto closed = std::move(open_)) closed(r);
  }
  void showBanner(BannerSlot, const std::string&, int) override {}
  void hideBanner(BannerSlot) override {}
  void update(float) override {}
  int count(AdFormat f) const {
    int n = 0;
    for (AdFormat s : shown) n += s == f;
    return n;
  }
  void setLoaded(AdFormat f, bool loaded) { loaded_[static_cast<size_t>(f)] = loaded; }

 private:
  bool initialised_ = false;
  bool loaded_[3] = {false, false, false};
  Closed open_;
};

}  // namespace engine::test
