/*
 * Builds a form of two unframed number boxes over three captioned frames, all in one pass of the
 * constructor. Each FormLines gets the shared context and a grid, and every Add call gives it one
 * line of captions paired with text keys. The frames are filled first and their label columns are
 * brought to a common width afterwards.
 */
#include "ui/panels/site_id_panel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include <algorithm>

#include "ui/panels/field_widgets.h"
#include "ui/panels/form_lines.h"
#include "ui/panels/identification_form.h"

namespace quenzo::ui {
namespace {

using model::TextKey;

// A captioned frame whose lines the caller fills.
QGridLayout* AddFrame(QVBoxLayout& column, const char* caption) {
  // The frame owns its grid, and the widget that the column lays out becomes the parent of the
  // frame.
  QGroupBox* frame = MakeCaptionedBox(QString::fromUtf8(caption));
  auto* lines = new QGridLayout(frame);
  column.addWidget(frame);
  return lines;
}

// City, State and ZIP share a line; the city box is the widest.
constexpr std::initializer_list<int> kAddressColumns = {4, 1, 2};

}  // namespace

SiteIdPanel::SiteIdPanel(const WindowContext& context, QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(IdentificationForm(*this));

  auto* numbers = new QGridLayout;
  FormLines top(context, *numbers, {1, 1});
  top.Add({{"LUST No.", TextKey::LUSTNO}, {"UST Registration No.", TextKey::USTNO}});
  column->addLayout(numbers);

  FormLines site(context, *AddFrame(*column, "Site Information"), kAddressColumns);
  site.Add({{"Name", TextKey::SITENAME}});
  site.Add({{"Address", TextKey::SITEADD}});
  site.Add({{"City", TextKey::SITECITY}, {"State", TextKey::SITESTATE}, {"ZIP", TextKey::SITEZIP}});

  FormLines client(context, *AddFrame(*column, "Client"), kAddressColumns);
  client.Add({{"Name", TextKey::RPNAME}});
  client.Add({{"Address", TextKey::RPADD}});
  client.Add({{"City", TextKey::RPCITY}, {"State", TextKey::RPSTATE}, {"ZIP", TextKey::RPZIP}});
  client.Add({{"Job/Account", TextKey::RPJOBNUM}});

  FormLines consultant(context, *AddFrame(*column, "Consultant"), kAddressColumns);
  consultant.Add({{"Company Name", TextKey::CFNAME}});
  consultant.Add({{"Address", TextKey::CFADD}});
  consultant.Add(
      {{"City", TextKey::CFCITY}, {"State", TextKey::CFSTATE}, {"ZIP", TextKey::CFZIP}});
  consultant.Add({{"Certified Groundwater Professional", TextKey::CGWPNAME}});
  consultant.Add({{"Certification No.", TextKey::CGWPNUM}});

  // Taken after the last Add, since a later caption could be wider. The widest of the three goes
  // to every frame, so that the boxes line up from frame to frame; the number line on top stays
  // out of it.
  const int label_width = std::max({site.LabelColumnWidth(), client.LabelColumnWidth(),
                                    consultant.LabelColumnWidth()});
  for (FormLines* frame : {&site, &client, &consultant}) frame->SetLabelColumnWidth(label_width);

  // Spare height goes below the last frame instead of spreading the frames apart.
  column->addStretch();
}

}  // namespace quenzo::ui
