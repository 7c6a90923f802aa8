#pragma once
// The fintelISS 2.02 item sections of the note's INI form: the item's
// description and its values, one "Itens" section per item.

#include "documents/nfse/VozuNFSeXIni.h"

namespace vero::documents::nfse::fintel {

using I = TItemServicoCollectionItem;

// The writer's keys; "ValorIss" is read as "ValorISS" (the INI file
// matches keys whatever their case). The reader takes Descricao as it
// stands (its line breaks, if any, made the provider's marker) and the
// numbers after it.
inline constexpr TCampoIniNFSe<I> kItensValores[] = {
    IniMarcador<&I::Descricao>("Descricao", miSoEscrita),
    IniTexto<&I::Descricao>("Descricao", miSoLeitura),
    IniDecimal<&I::ValorTotal>("ValorTotal"),
    IniDecimal<&I::ValorDeducoes>("ValorDeducoes"),
    IniDecimal<&I::ValorISS>("ValorIss"),
    IniDecimal<&I::Aliquota>("Aliquota"),
    IniDecimal<&I::BaseCalculo>("BaseCalculo"),
};

}  // namespace vero::documents::nfse::fintel
