/*
 * Registers the parts of the score screen's regions by name and holds no other logic, so a part
 * missing from these lists is not registered at all.
 */
#include "level/results/ScoreBlocks.h"

#include "engine/ui/UiText.h"
#include "level/hud/DigitsUI.h"

void HeaderScoreUI::Describe(Fields<HeaderScoreUI>& fields)
{
    fields.Add("levelTxt", &HeaderScoreUI::levelTxt);
    fields.Add("winLoseLocalize", &HeaderScoreUI::winLoseLocalize);
}

void CenterScoreUI::Describe(Fields<CenterScoreUI>& fields)
{
    fields.Add("blockParent", &CenterScoreUI::blockParent);
    fields.Add("labelTxt", &CenterScoreUI::labelTxt);
    fields.Add("scoreTxt", &CenterScoreUI::scoreTxt);
}

void BestScoreScoreUI::Describe(Fields<BestScoreScoreUI>& fields)
{
    fields.Add("blockParent", &BestScoreScoreUI::blockParent);
    fields.Add("rankPhotoSlots", &BestScoreScoreUI::rankPhotoSlots);
    fields.Add("scoreTxt", &BestScoreScoreUI::scoreTxt);
    fields.Add("labelTxt", &BestScoreScoreUI::labelTxt);
}

// bestScore is a component with a list of its own, so the footer registers the block and not the
// parts inside it.
void FooterScoreUI::Describe(Fields<FooterScoreUI>& fields)
{
    fields.Add("bestScore", &FooterScoreUI::bestScore);
    fields.Add("totalScoreDigitsUI", &FooterScoreUI::totalScoreDigitsUI);
    fields.Add("stickerSlots", &FooterScoreUI::stickerSlots);
}
