#pragma once
// The fixed lists of a control table (its Itens) put into the controls
// made from it, so that an item index reads as its text without a window
// layer.

#include <span>

#include "monitor/app/TabelaControles.h"

namespace vero::monitor {

// Combo boxes, radio groups and check groups with Itens get those items;
// a list that already holds items is left alone.
void PreencherItens(TControles& controles, std::span<const TDefControle> tabela);

}  // namespace vero::monitor
