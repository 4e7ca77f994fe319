#pragma once

namespace skalorin::app {

class AppLogPage;
class CommonPage;
class ConvertPage;
class DataPage;
class DetailsPage;
class OverviewPage;
class ScanPage;
class TForm1;

// Captions and hints set at creation, all from the string table: one function per page, and the
// frame's own (top area, menus, page tabs), which sets every page's as well.
void SetCaptions(TForm1 &frame);
void SetCaptions(OverviewPage &page);
void SetCaptions(DetailsPage &page);
void SetCaptions(ScanPage &page);
void SetCaptions(ConvertPage &page);
void SetCaptions(DataPage &page);
void SetCaptions(CommonPage &page);
void SetCaptions(AppLogPage &page);

} // namespace skalorin::app
