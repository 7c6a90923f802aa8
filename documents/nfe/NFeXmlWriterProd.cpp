// The specific-product groups of an item's prod: new vehicle (veicProd),
// medicines (med), weapons (arma) and fuel (comb and its subgroups).

#include <utility>

#include "documents/core/dfe/ValidadoresDFe.h"
#include "documents/nfe/NFeCampos.h"
#include "documents/nfe/NFeXmlWriter.h"
#include "documents/nfe/NFeXmlWriterComum.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfe {

namespace {

using F = TFormatoCampo;
using campos::kComb;

constexpr std::string_view kNumeroItem = "Numero do item";
constexpr int kCodigoGLP = 210203001;
const Currency kCem = Currency::FromInt(100);

bool Positivo(const Currency& v) { return v.Raw() > 0; }

}  // namespace

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarVeicProd(int Indice) {
  const TveicProd& v = nfe_->det[Indice]->prod.veicProd;
  if (vero::rtl::Trim(v.chassi).empty()) return nullptr;
  return GerarGrupo(*this, "veicProd", v, campos::kVeicProd, escrita::Contexto(*this));
}

std::vector<std::unique_ptr<TVozuXmlNode>> TNFeXmlWriter::GerarMed(int Indice) {
  const TMedCollection& lista = nfe_->det[Indice]->prod.med;
  const TContextoCampos ctx = escrita::Contexto(*this);
  std::vector<std::unique_ptr<TVozuXmlNode>> result;
  for (const TMedCollectionItem* m : lista) result.push_back(GerarGrupo(*this, "med", *m, campos::kMed, ctx));
  AlertarMaximo("K01", "med", lista.Count(), nfe_->infNFe.versao >= 4.00 ? 1 : 500, kNumeroItem);
  return result;
}

std::vector<std::unique_ptr<TVozuXmlNode>> TNFeXmlWriter::GerarArma(int Indice) {
  const TArmaCollection& lista = nfe_->det[Indice]->prod.arma;
  const TContextoCampos ctx = escrita::Contexto(*this);
  std::vector<std::unique_ptr<TVozuXmlNode>> result;
  for (const TArmaCollectionItem* a : lista) result.push_back(GerarGrupo(*this, "arma", *a, campos::kArma, ctx));
  AlertarMaximo("L01", "arma", lista.Count(), 500, kNumeroItem);
  return result;
}

// Which fuel fields are written hangs on the version, the product (GLP) and
// the values given, and the oldest layouts nest other groups instead.
std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarComb(int Indice) {
  const TComb& c = nfe_->det[Indice]->prod.comb;
  if (c.cProdANP <= 0) return nullptr;
  const double versao = nfe_->infNFe.versao;
  const TContextoCampos ctx = escrita::Contexto(*this);
  auto campo = [&](const TDescricaoCampo<TComb>& d) { return GerarCampo(*this, d, c, ctx); };
  std::unique_ptr<TVozuXmlNode> no = CreateElement("comb");
  no->AppendChild(campo(CampoDe(kComb, "cProdANP")));
  if (versao < 4.00) no->AppendChild(campo(CampoDe(kComb, "pMixGN")));
  if (versao >= 4.00) {
    no->AppendChild(campo(CampoDe(kComb, "descANP")));
    if (c.cProdANP == kCodigoGLP) {
      // A share of exactly 100 goes with two places and may be left out.
      const std::pair<TDescricaoCampo<TComb>, Currency> partes[] = {
          {CampoDe(kComb, "pGLP"), c.pGLP}, {CampoDe(kComb, "pGNn"), c.pGNn}, {CampoDe(kComb, "pGNi"), c.pGNi}};
      for (auto [d, valor] : partes) {
        if (valor.Raw() == kCem.Raw()) {
          d.Formato = F::fcDecimal2;
          d.Ocorrencias = 0;
        }
        no->AppendChild(campo(d));
      }
      no->AppendChild(campo(CampoDe(kComb, "vPart")));
    }
  }
  if (!vero::rtl::Trim(c.CODIF).empty()) no->AppendChild(campo(CampoDe(kComb, "CODIF")));
  if (c.qTemp.Raw() != 0) no->AppendChild(campo(CampoDe(kComb, "qTemp")));

  const bool gruposAntigos =
      versao < 2.00 &&
      (Positivo(c.ICMSComb.vBCICMS) || Positivo(c.ICMSComb.vICMS) || Positivo(c.ICMSComb.vBCICMSST) ||
       Positivo(c.ICMSComb.vICMSST) || Positivo(c.ICMSInter.vBCICMSSTDest) || Positivo(c.ICMSInter.vICMSSTDest) ||
       Positivo(c.ICMSCons.vBCICMSSTCons) || Positivo(c.ICMSCons.vICMSSTCons));
  if (gruposAntigos) {
    no->AppendChild(GerarCIDE(Indice));
    no->AppendChild(GerarICMSComb(Indice));
    no->AppendChild(GerarICMSInter(Indice));
    no->AppendChild(GerarICMSCons(Indice));
    return no;
  }
  no->AppendChild(campo(CampoDe(kComb, "UFCons")));
  if (!UFValida(c.UFCons)) AdicionarAlerta("L120", "UFcons", "Sigla da UF de consumo", err_msg_invalido);
  no->AppendChild(GerarCIDE(Indice));
  if (c.encerrante.nBico > 0) no->AppendChild(GerarEncerrante(Indice));
  no->AppendChild(campo(CampoDe(kComb, "pBio")));
  for (auto& o : GerarOrigComb(Indice)) no->AppendChild(std::move(o));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarCIDE(int Indice) {
  const TCIDE& c = nfe_->det[Indice]->prod.comb.CIDE;
  if (!Positivo(c.qBCProd) && !Positivo(c.vAliqProd) && !Positivo(c.vCIDE)) return nullptr;
  return GerarGrupo(*this, "CIDE", c, campos::kCIDE, escrita::Contexto(*this));
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarEncerrante(int Indice) {
  return GerarGrupo(*this, "encerrante", nfe_->det[Indice]->prod.comb.encerrante, campos::kEncerrante,
                    escrita::Contexto(*this));
}

std::vector<std::unique_ptr<TVozuXmlNode>> TNFeXmlWriter::GerarOrigComb(int Indice) {
  const TorigCombCollection& lista = nfe_->det[Indice]->prod.comb.origComb;
  const TContextoCampos ctx = escrita::Contexto(*this);
  std::vector<std::unique_ptr<TVozuXmlNode>> result;
  for (const TorigCombCollectionItem* o : lista)
    result.push_back(GerarGrupo(*this, "origComb", *o, campos::kOrigComb, ctx));
  AlertarMaximo("LA18", "origComb", lista.Count(), 30, "");
  return result;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarICMSComb(int Indice) {
  return GerarGrupo(*this, "ICMSComb", nfe_->det[Indice]->prod.comb.ICMSComb, campos::kICMSComb,
                    escrita::Contexto(*this));
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarICMSInter(int Indice) {
  const TICMSInter& c = nfe_->det[Indice]->prod.comb.ICMSInter;
  if (!Positivo(c.vBCICMSSTDest) && !Positivo(c.vICMSSTDest)) return nullptr;
  return GerarGrupo(*this, "ICMSInter", c, campos::kICMSInter, escrita::Contexto(*this));
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarICMSCons(int Indice) {
  const TICMSCons& c = nfe_->det[Indice]->prod.comb.ICMSCons;
  if (!Positivo(c.vBCICMSSTCons) && !Positivo(c.vICMSSTCons) && vero::rtl::Trim(c.UFCons).empty()) return nullptr;
  std::unique_ptr<TVozuXmlNode> no = GerarGrupo(*this, "ICMSCons", c, campos::kICMSCons, escrita::Contexto(*this));
  if (!UFValida(c.UFCons)) AdicionarAlerta("L120", "UFcons", "Sigla da UF de consumo", err_msg_invalido);
  return no;
}

}  // namespace vero::documents::nfe
