// The document totals (total): ICMS, services, withheld taxes, the reform
// totals and the grand total. Values are written as the note holds them;
// nothing is added up here.

#include <cstddef>
#include <string_view>

#include "documents/nfe/NFeCampos.h"
#include "documents/nfe/NFeXmlWriter.h"
#include "documents/nfe/NFeXmlWriterComum.h"

namespace vero::documents::nfe {

namespace {

using campos::kICMSTot;
using campos::kISSQNtotDeducoes;
using campos::kISSQNtotValores;
using campos::kRetTrib;

template <typename G, size_t N>
bool AlgumAcimaDeZero(const G& grupo, const TDescricaoCampo<G> (&campos)[N]) {
  for (const TDescricaoCampo<G>& c : campos)
    if (c.Membro.Valor(grupo).AsDouble() > 0) return true;
  return false;
}

}  // namespace

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarTotal() {
  const TTotal& total = nfe_->total;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("total");
  no->AppendChild(GerarICMSTot());
  no->AppendChild(GerarISSQNtot());
  no->AppendChild(GerarRetTrib());
  no->AppendChild(GerarISTot(total.ISTot));
  no->AppendChild(GerarIBSCBSTot(total.IBSCBSTot));
  no->AppendChild(GerarCampo(*this, campos::kVNFTot, total));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarICMSTot() {
  std::unique_ptr<TVozuXmlNode> no = CreateElement("ICMSTot");
  GerarCampos(*this, *no, nfe_->total.ICMSTot, kICMSTot, escrita::Contexto(*this));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarISSQNtot() {
  const TISSQNtot& iss = nfe_->total.ISSQNtot;
  if (!AlgumAcimaDeZero(iss, kISSQNtotValores)) return nullptr;
  const double versao = nfe_->infNFe.versao;
  const TContextoCampos ctx = escrita::Contexto(*this);
  std::unique_ptr<TVozuXmlNode> no = CreateElement("ISSQNtot");
  GerarCampos(*this, *no, iss, kISSQNtotValores, ctx);
  if (versao >= 3.10) {
    no->AppendChild(GerarCampo(*this, campos::kDCompet, iss, ctx));
    GerarCampos(*this, *no, iss, kISSQNtotDeducoes, ctx);
    if (iss.cRegTrib != TRegTribISSQN::RTISSNenhum) no->AppendChild(GerarCampo(*this, campos::kCRegTrib, iss, ctx));
  }
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarRetTrib() {
  const TretTrib& ret = nfe_->total.retTrib;
  if (!AlgumAcimaDeZero(ret, kRetTrib)) return nullptr;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("retTrib");
  GerarCampos(*this, *no, ret, kRetTrib, escrita::Contexto(*this));
  return no;
}

}  // namespace vero::documents::nfe
