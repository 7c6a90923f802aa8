#pragma once
// A note written in the NF-e TXT layout that TNFeRTXT reads: the layout
// lines of NFeRTXTLeiaute.cpp give each record's fields by name, and each
// field takes the text of the note's XML element of that name (case
// ignored), so reading the TXT back gives the same note.

#include <string>
#include <string_view>

namespace vero::documents::nfe {

// The records of the note in the XML text (NFe, or nfeProc holding one),
// in the 4.00 layout, from the "A" record on, CR LF between records; empty
// when the text holds no infNFe.
std::string GerarTXTDaNFe(std::string_view xml);

}  // namespace vero::documents::nfe
