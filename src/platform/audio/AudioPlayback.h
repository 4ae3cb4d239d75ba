#pragma once

namespace engine {

// Whether a clip is playing and where, kept in game time: a clip of length L at pitch p plays for
// L / p seconds of advance. This is the state gameplay sees; output only mirrors it.
class AudioPlayback {
public:
    // Starts from the beginning of a clip of `length` seconds (an empty clip does not play).
    void play(float length);
    // Stops and rewinds.
    void stop();
    // Holds the position; isPlaying() turns false until unPause().
    void pause();
    // Continues a paused clip.
    void unPause();
    // Moves on by `dt` seconds of game time; a non-looping clip stops (and rewinds) at its end,
    // a looping one wraps.
    void advance(float dt, float pitch, bool loop);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return playing_ && paused_; }
    // Position in the clip in seconds.
    float time() const { return time_; }
    // Moves the position, clamped to the clip.
    void setTime(float t);
    float length() const { return length_; }

private:
    float length_ = 0.0f;
    float time_ = 0.0f;
    bool playing_ = false;
    bool paused_ = false;
};

} // namespace engine
