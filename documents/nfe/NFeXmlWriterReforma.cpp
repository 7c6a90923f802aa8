// The consumption-tax reform groups (IS, IBS and CBS) of the items and the
// totals, and their companions: government purchase and prepayment in ide,
// the referenced document closing an item.
//
// Every value here is a double; a group is written or left out by its own
// values, never by whether its object exists (they always do).

#include <cstddef>
#include <string>
#include <string_view>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/vknConversaoNFe.h"
#include "documents/nfe/NFeCampos.h"
#include "documents/nfe/NFeXmlWriter.h"
#include "documents/nfe/NFeXmlWriterComum.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfe {

namespace {

template <typename G, size_t N>
bool AlgumAcimaDeZero(const G& grupo, double G::*const (&valores)[N]) {
  for (double G::*v : valores)
    if (grupo.*v > 0) return true;
  return false;
}

bool CompraGovernamental(const TgCompraGov& g) {
  return g.tpEnteGov != TtpEnteGov::tcgNenhum && g.tpOperGov != TtpOperGov::togNenhum;
}

// ---- the presence tests ----

// The values whose presence decides that a group is written.
constexpr double TgMonoPadrao::*const kTesteMonoPadrao[] = {&TgMonoPadrao::adRemIBS, &TgMonoPadrao::adRemCBS,
                                                             &TgMonoPadrao::vIBSMono, &TgMonoPadrao::vCBSMono};
constexpr double TgMonoReten::*const kTesteMonoReten[] = {&TgMonoReten::adRemIBSReten, &TgMonoReten::vIBSMonoReten,
                                                           &TgMonoReten::adRemCBSReten, &TgMonoReten::vCBSMonoReten};
constexpr double TgMonoRet::*const kTesteMonoRet[] = {&TgMonoRet::adRemIBSRet, &TgMonoRet::vIBSMonoRet,
                                                       &TgMonoRet::adRemCBSRet, &TgMonoRet::vCBSMonoRet};
constexpr double TgMonoDif::*const kTesteMonoDif[] = {&TgMonoDif::pDifIBS, &TgMonoDif::vIBSMonoDif,
                                                       &TgMonoDif::pDifCBS, &TgMonoDif::vCBSMonoDif};
constexpr double TgCBSTot::*const kTesteCBSTot[] = {&TgCBSTot::vCBS, &TgCBSTot::vDif, &TgCBSTot::vDevTrib,
                                                     &TgCBSTot::vCredPres, &TgCBSTot::vCredPresCondSus};
constexpr double TgMono::*const kTesteMonoTot[] = {&TgMono::vIBSMono,      &TgMono::vCBSMono,
                                                    &TgMono::vIBSMonoReten, &TgMono::vCBSMonoReten,
                                                    &TgMono::vIBSMonoRet,   &TgMono::vCBSMonoRet};

template <typename G>
std::unique_ptr<TVozuXmlNode> GerarGrupoAliquota(TNFeXmlWriter& w, const campos::TFormaAliquota<G>& forma,
                                                 const G& g) {
  std::unique_ptr<TVozuXmlNode> no = w.CreateElement(forma.grupo);
  no->AppendChild(GerarCampo(w, forma.aliquota, g));
  no->AppendChild(w.GerarGDif(g.gDif));
  no->AppendChild(w.GerarGDevTrib(g.gDevTrib));
  no->AppendChild(w.GerarGRed(g.gRed));
  no->AppendChild(GerarCampo(w, forma.valor, g));
  return no;
}

// The nested group an IBSCBS carries for its CST.
enum class TGrupoDoCST : uint8_t { Nenhum, IBSCBS, IBSCBSSomenteNFe, Mono, TransfCredSomenteNFe, AjusteSomenteNFe };

TGrupoDoCST GrupoDoCST(TCSTIBSCBS cst) {
  using C = TCSTIBSCBS;
  switch (cst) {
    case C::cst000:
    case C::cst200:
    case C::cst220:
    case C::cst510:
      return TGrupoDoCST::IBSCBS;
    case C::cst515:
    case C::cst550:
    case C::cst830:
      return TGrupoDoCST::IBSCBSSomenteNFe;
    case C::cst620:
      return TGrupoDoCST::Mono;
    case C::cst800:
      return TGrupoDoCST::TransfCredSomenteNFe;
    case C::cst811:
      return TGrupoDoCST::AjusteSomenteNFe;
    default:
      return TGrupoDoCST::Nenhum;
  }
}

}  // namespace

// ---- ide ----

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarGCompraGov() {
  const TgCompraGov& g = nfe_->ide.gCompraGov;
  if (!CompraGovernamental(g)) return nullptr;
  return GerarGrupo(*this, "gCompraGov", g, campos::kGCompraGov);
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarGPagAntecipado() {
  const TgPagAntecipadoCollection& lista = nfe_->ide.gPagAntecipado;
  AlertarMaximo("BB02", "refNFe", lista.Count(), 99, campos::kDescRefNFe);
  if (lista.Count() == 0) return nullptr;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("gPagAntecipado");
  for (const TgPagAntecipadoCollectionItem* item : lista)
    no->AppendChild(GerarCampo(*this, campos::kRefNFeAntecipado, *item));
  return no;
}

// ---- item: IS ----

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarIS(const TgIS& IS) {
  using campos::kIS;
  auto campo = [&](const TDescricaoCampo<TgIS>& c) { return GerarCampo(*this, c, IS); };
  std::unique_ptr<TVozuXmlNode> no = CreateElement("IS");
  no->AppendChild(campo(CampoDe(kIS, "CSTIS")));
  no->AppendChild(campo(CampoDe(kIS, "cClassTribIS")));
  const bool comUnidade = !IS.uTrib.empty() || IS.qTrib > 0;
  if (!(IS.vBCIS > 0 || IS.pIS > 0 || comUnidade || IS.vIS > 0)) return no;
  no->AppendChild(campo(CampoDe(kIS, "vBCIS")));
  no->AppendChild(campo(CampoDe(kIS, "pIS")));
  no->AppendChild(campo(CampoDe(kIS, "pISEspec")));
  if (comUnidade) {
    no->AppendChild(campo(CampoDe(kIS, "uTrib")));
    no->AppendChild(campo(CampoDe(kIS, "qTrib")));
  }
  no->AppendChild(campo(CampoDe(kIS, "vIS")));
  return no;
}

// ---- item: IBSCBS ----

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarIBSCBS(const TIBSCBS& IBSCBS) {
  if (IBSCBS.CST == TCSTIBSCBS::cstNenhum || IBSCBS.cClassTrib.empty()) return nullptr;
  const bool nfe = nfe_->ide.mod == 55;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("IBSCBS");
  GerarCampos(*this, *no, IBSCBS, campos::kIBSCBS);
  switch (GrupoDoCST(IBSCBS.CST)) {
    case TGrupoDoCST::IBSCBS:
      no->AppendChild(GerarGIBSCBS(IBSCBS.gIBSCBS));
      break;
    case TGrupoDoCST::IBSCBSSomenteNFe:
      if (nfe) no->AppendChild(GerarGIBSCBS(IBSCBS.gIBSCBS));
      break;
    case TGrupoDoCST::Mono:
      no->AppendChild(GerarGIBSCBSMono(IBSCBS.gIBSCBSMono));
      break;
    case TGrupoDoCST::TransfCredSomenteNFe:
      if (nfe) no->AppendChild(GerarGTransfCred(IBSCBS.gTransfCred));
      break;
    case TGrupoDoCST::AjusteSomenteNFe:
      if (nfe) no->AppendChild(GerarGAjusteCompet(IBSCBS.gAjusteCompet));
      break;
    case TGrupoDoCST::Nenhum:
      break;
  }
  no->AppendChild(GerarGEstornoCred(IBSCBS.gEstornoCred));
  // The operation's presumed credit wins over the Manaus free-zone one.
  std::unique_ptr<TVozuXmlNode> credPres = GerarGCredPresOper(IBSCBS.gCredPresOper);
  if (!credPres) credPres = GerarGCredPresIBSZFM(IBSCBS.gCredPresIBSZFM);
  no->AppendChild(std::move(credPres));
  GerouIBSCBS = true;
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarGIBSCBS(const TgIBSCBS& gIBSCBS) {
  std::unique_ptr<TVozuXmlNode> no = CreateElement("gIBSCBS");
  no->AppendChild(GerarCampo(*this, campos::kGIBSCBSVBC, gIBSCBS));
  no->AppendChild(GerarGIBSUF(gIBSCBS.gIBSUF));
  no->AppendChild(GerarGIBSMun(gIBSCBS.gIBSMun));
  no->AppendChild(GerarCampo(*this, campos::kGIBSCBSVIBS, gIBSCBS));
  no->AppendChild(GerarGCBS(gIBSCBS.gCBS));
  no->AppendChild(GerarGTribRegular(gIBSCBS.gTribRegular));
  no->AppendChild(GerarGTribCompraGov(gIBSCBS.gTribCompraGov));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarGIBSUF(const TgIBSUF& gIBSUF) {
  return GerarGrupoAliquota(*this, campos::kFormaIBSUF, gIBSUF);
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarGIBSMun(const TgIBSMun& gIBSMun) {
  return GerarGrupoAliquota(*this, campos::kFormaIBSMun, gIBSMun);
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarGCBS(const TgCBS& gCBS) {
  return GerarGrupoAliquota(*this, campos::kFormaCBS, gCBS);
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarGDif(const TgDif& gDif) {
  if (!(gDif.pDif > 0)) return nullptr;
  return GerarGrupo(*this, "gDif", gDif, campos::kGDif, escrita::Contexto(*this));
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarGDevTrib(const TgDevTrib& gDevTrib) {
  if (!(gDevTrib.vDevTrib > 0)) return nullptr;
  return GerarGrupo(*this, "gDevTrib", gDevTrib, campos::kGDevTrib);
}

// A government purchase always states its reduction, zero included.
std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarGRed(const TgRed& gRed) {
  if (!(gRed.pRedAliq > 0 || gRed.pAliqEfet > 0 || CompraGovernamental(nfe_->ide.gCompraGov))) return nullptr;
  return GerarGrupo(*this, "gRed", gRed, campos::kGRed, escrita::Contexto(*this));
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarGTribRegular(const TgTribRegular& gTribRegular) {
  if (gTribRegular.CSTReg == TCSTIBSCBS::cstNenhum) return nullptr;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("gTribRegular");
  GerarCampos(*this, *no, gTribRegular, campos::kGTribRegularCodigos);
  GerarCampos(*this, *no, gTribRegular, campos::kGTribRegularValores, escrita::Contexto(*this));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarGTribCompraGov(const TgTribCompraGov& gTribCompraGov) {
  if (!CompraGovernamental(nfe_->ide.gCompraGov)) return nullptr;
  return GerarGrupo(*this, "gTribCompraGov", gTribCompraGov, campos::kGTribCompraGov, escrita::Contexto(*this));
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarGIBSCBSMono(const TgIBSCBSMono& gIBSCBSMono) {
  std::unique_ptr<TVozuXmlNode> no = CreateElement("gIBSCBSMono");
  no->AppendChild(GerarGMonoPadrao(gIBSCBSMono.gMonoPadrao));
  no->AppendChild(GerarGMonoReten(gIBSCBSMono.gMonoReten));
  no->AppendChild(GerarGMonoRet(gIBSCBSMono.gMonoRet));
  no->AppendChild(GerarGMonoDif(gIBSCBSMono.gMonoDif));
  GerarCampos(*this, *no, gIBSCBSMono, campos::kGIBSCBSMonoTotais, escrita::Contexto(*this));
  return no;
}

// The quantities alone do not make a monophasic group.
std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarGMonoPadrao(const TgMonoPadrao& gMonoPadrao) {
  if (!AlgumAcimaDeZero(gMonoPadrao, kTesteMonoPadrao)) return nullptr;
  return GerarGrupo(*this, "gMonoPadrao", gMonoPadrao, campos::kGMonoPadrao, escrita::Contexto(*this));
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarGMonoReten(const TgMonoReten& gMonoReten) {
  if (!AlgumAcimaDeZero(gMonoReten, kTesteMonoReten)) return nullptr;
  return GerarGrupo(*this, "gMonoReten", gMonoReten, campos::kGMonoReten, escrita::Contexto(*this));
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarGMonoRet(const TgMonoRet& gMonoRet) {
  if (!AlgumAcimaDeZero(gMonoRet, kTesteMonoRet)) return nullptr;
  return GerarGrupo(*this, "gMonoRet", gMonoRet, campos::kGMonoRet, escrita::Contexto(*this));
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarGMonoDif(const TgMonoDif& gMonoDif) {
  if (!AlgumAcimaDeZero(gMonoDif, kTesteMonoDif)) return nullptr;
  return GerarGrupo(*this, "gMonoDif", gMonoDif, campos::kGMonoDif, escrita::Contexto(*this));
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarGTransfCred(const TgTransfCred& gTransfCred) {
  return GerarGrupo(*this, "gTransfCred", gTransfCred, campos::kGTransfCred, escrita::Contexto(*this));
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarGAjusteCompet(const TgAjusteCompet& gAjusteCompet) {
  std::unique_ptr<TVozuXmlNode> no = CreateElement("gAjusteCompet");
  no->AppendChild(GerarCampo(*this, campos::kCompetApurAjuste, gAjusteCompet));
  GerarCampos(*this, *no, gAjusteCompet, campos::kGAjusteCompetValores, escrita::Contexto(*this));
  return no;
}

// A debit note for inventory loss reverses credit in every NF-e item, even
// with nothing filled.
std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarGEstornoCred(const TgEstornoCred& gEstornoCred) {
  const TIde& ide = nfe_->ide;
  const bool perdaEmEstoque = ide.mod == 55 && ide.tpNFDebito == TtpNFDebito::tdPerdaEmEstoque;
  if (!(gEstornoCred.vIBSEstCred > 0 || gEstornoCred.vCBSEstCred > 0 || perdaEmEstoque)) return nullptr;
  return GerarGrupo(*this, "gEstornoCred", gEstornoCred, campos::kGEstornoCred, escrita::Contexto(*this));
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarGCredPresOper(const TgCredPresOper& gCredPresOper) {
  if (gCredPresOper.cCredPres == TcCredPres::cpNenhum) return nullptr;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("gCredPresOper");
  GerarCampos(*this, *no, gCredPresOper, campos::kGCredPresOper);
  no->AppendChild(GerarGIBSCBSCredPres(gCredPresOper.gIBSCredPres, "gIBSCredPres"));
  no->AppendChild(GerarGIBSCBSCredPres(gCredPresOper.gCBSCredPres, "gCBSCredPres"));
  return no;
}

// Exactly one amount: the suspended one when there is any.
std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarGIBSCBSCredPres(const TgIBSCBSCredPres& CredPres,
                                                                  std::string_view Grupo) {
  if (!(CredPres.pCredPres > 0)) return nullptr;
  std::unique_ptr<TVozuXmlNode> no = CreateElement(Grupo);
  const auto& [pCredPres, vCredPres, vCredPresCondSus] = campos::kGIBSCBSCredPres;
  no->AppendChild(GerarCampo(*this, pCredPres, CredPres));
  no->AppendChild(GerarCampo(*this, CredPres.vCredPresCondSus > 0 ? vCredPresCondSus : vCredPres, CredPres));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarGCredPresIBSZFM(const TCredPresIBSZFM& gCredPresIBSZFM) {
  if (gCredPresIBSZFM.tpCredPresIBSZFM == TTpCredPresIBSZFM::tcpNenhum) return nullptr;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("gCredPresIBSZFM");
  no->AppendChild(GerarCampo(*this, campos::kCompetApurZFM, gCredPresIBSZFM));
  GerarCampos(*this, *no, gCredPresIBSZFM, campos::kGCredPresIBSZFM);
  return no;
}

// ---- item: referenced document ----

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarDFeReferenciado(const TDFeReferenciado& DFeReferenciado) {
  if (vero::rtl::Trim(DFeReferenciado.chaveAcesso).empty()) return nullptr;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("DFeReferenciado");
  const auto& [chave, item] = campos::kDFeReferenciado;
  no->AppendChild(GerarCampo(*this, chave, DFeReferenciado));
  if (!ValidarChaveAcesso(DFeReferenciado.chaveAcesso))
    AdicionarAlerta(chave.ID, chave.Tag, chave.Descricao, err_msg_invalido);
  no->AppendChild(GerarCampo(*this, item, DFeReferenciado));
  return no;
}

// ---- totals ----

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarISTot(const TISTot& ISTot) {
  if (!(ISTot.vIS > 0)) return nullptr;
  return GerarGrupo(*this, "ISTot", ISTot, campos::kISTot);
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarIBSCBSTot(const TIBSCBSTot& IBSCBSTot) {
  if (!GerouIBSCBS) return nullptr;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("IBSCBSTot");
  no->AppendChild(GerarCampo(*this, campos::kVBCIBSCBS, IBSCBSTot));
  no->AppendChild(GerarGIBSTot(IBSCBSTot.gIBS));
  no->AppendChild(GerarGCBSTot(IBSCBSTot.gCBS));
  no->AppendChild(GerarGMonoTot(IBSCBSTot.gMono));
  no->AppendChild(GerarGEstornoCredTot(IBSCBSTot.gEstornoCred));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarGIBSTot(const TgIBSTot& gIBS) {
  if (!(gIBS.vIBS > 0 || gIBS.gIBSUF.vDif > 0 || gIBS.gIBSMun.vDif > 0 || gIBS.gIBSUF.vDevTrib > 0 ||
        gIBS.gIBSMun.vDevTrib > 0 || gIBS.vCredPres > 0 || gIBS.vCredPresCondSus > 0))
    return nullptr;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("gIBS");
  no->AppendChild(GerarGIBSUFTot(gIBS.gIBSUF));
  no->AppendChild(GerarGIBSMunTot(gIBS.gIBSMun));
  GerarCampos(*this, *no, gIBS, campos::kGIBSTotValores, escrita::Contexto(*this));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarGIBSUFTot(const TgIBSUFTot& gIBSUF) {
  return GerarGrupo(*this, "gIBSUF", gIBSUF, campos::kGIBSUFTot, escrita::Contexto(*this));
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarGIBSMunTot(const TgIBSMunTot& gIBSMun) {
  return GerarGrupo(*this, "gIBSMun", gIBSMun, campos::kGIBSMunTot, escrita::Contexto(*this));
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarGCBSTot(const TgCBSTot& gCBS) {
  if (!AlgumAcimaDeZero(gCBS, kTesteCBSTot)) return nullptr;
  return GerarGrupo(*this, "gCBS", gCBS, campos::kGCBSTot, escrita::Contexto(*this));
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarGMonoTot(const TgMono& gMono) {
  if (!AlgumAcimaDeZero(gMono, kTesteMonoTot)) return nullptr;
  return GerarGrupo(*this, "gMono", gMono, campos::kGMonoTot, escrita::Contexto(*this));
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarGEstornoCredTot(const TgEstornoCred& gEstornoCred) {
  if (!(gEstornoCred.vIBSEstCred > 0 || gEstornoCred.vCBSEstCred > 0)) return nullptr;
  return GerarGrupo(*this, "gEstornoCred", gEstornoCred, campos::kGEstornoCred, escrita::Contexto(*this));
}

}  // namespace vero::documents::nfe
