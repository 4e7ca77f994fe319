#pragma once

namespace skalorin::app {

class AppLogPage;
class CommonPage;
class ConvertPage;
class DataPage;
class DetailsPage;
class OverviewPage;
class ScanPage;

// Each page's captions and hints, set at creation from the string table (the frame's setCaptions
// calls them).
void SetCaptions(OverviewPage &page);
void SetCaptions(DetailsPage &page);
void SetCaptions(ScanPage &page);
void SetCaptions(ConvertPage &page);
void SetCaptions(DataPage &page);
void SetCaptions(CommonPage &page);
void SetCaptions(AppLogPage &page);

} // namespace skalorin::app
