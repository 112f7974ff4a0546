#pragma once

/// The points of one level, by what earned them.
struct Score {
    /// What is saved: viruses are shown on the score screen, but never count towards a best score.
    int GetTotal() const { return zuplets + seeds + perfect + extraSeconds; }
    int GetTotalWithViruses() const { return GetTotal() + killedViruses; }

    int zuplets = 0;
    int seeds = 0;
    int killedViruses = 0;
    int perfect = 0;
    int extraSeconds = 0;
};
