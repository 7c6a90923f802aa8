// Transport (transp with carrier, ICMS withholding, vehicle, trailers and
// volumes), billing (cobr with fat and dup) and payment (pag) of infNFe.

#include "documents/core/dfe/ValidadoresDFe.h"
#include "documents/nfe/NFeCampos.h"
#include "documents/nfe/NFeXmlWriter.h"
#include "documents/nfe/NFeXmlWriterComum.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfe {

namespace {

using vero::rtl::Trim;

// Used just for the alert on the carrier's UF in GerarTransporta. The vehicle and trailer checks
// take their description from the field table instead.
constexpr std::string_view kSiglaUF = "Sigla da UF";
// These three maxima are only handed to AlertarMaximo. The loops that build the elements do not
// stop at them, so a sixth trailer still gets its reboque element next to whatever alert is
// raised.
constexpr int kMaximoReboques = 5;
constexpr int kMaximoDuplicatas = 120;
constexpr int kMaximoPagamentos = 100;

using escrita::EmBranco;

// The vehicle and each trailer: a UF given must be a valid one.
template <typename TVeiculo>
void PreencherVeiculo(TNFeXmlWriter& w, TVozuXmlNode& no, const campos::TLeiauteVeiculo<TVeiculo>& l,
                      const TVeiculo& v) {
  const TContextoCampos ctx = escrita::Contexto(w);
  // The binding goes by position, not by name: the members of campos must stay in the order placa,
  // UF, RNTC, or the fields and the UF alert would be mixed up.
  const auto& [placa, uf, rntc] = l.campos;
  no.AppendChild(GerarCampo(w, placa, v, ctx));
  no.AppendChild(GerarCampo(w, uf, v, ctx));
  // The field is appended before its value is checked, so a bad UF stays in the XML and the alert
  // is what reports it. An empty UF passes, since it is optional here.
  if (!v.UF.empty() && !UFValida(v.UF)) w.AdicionarAlerta(uf.ID, uf.Tag, uf.Descricao, err_msg_invalido);
  no.AppendChild(GerarCampo(w, rntc, v, ctx));
}

}  // namespace

// The order of the appends is the order of the children in the XML, which the schema fixes as a
// sequence. The carrier, withholding and vehicle builders return null for a group with no data, so
// this method counts on AppendChild taking a null node.
std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarTransp() {
  const TTransp& transp = nfe_->transp;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("transp");
  const TContextoCampos ctx = escrita::Contexto(*this);
  no->AppendChild(GerarCampo(*this, campos::kModFrete, transp, ctx));
  no->AppendChild(GerarTransporta());
  no->AppendChild(GerarRetTransp());
  no->AppendChild(GerarVeicTransp());
  // The returned vector lives until the loop ends, and each node is moved out of it, so ownership
  // passes to the transp element.
  for (auto& reboque : GerarReboque()) no->AppendChild(std::move(reboque));
  GerarCampos(*this, *no, transp, campos::kVagaoBalsa, ctx);
  for (auto& vol : GerarVol()) no->AppendChild(std::move(vol));
  return no;
}

// Returns null when all six identifying fields are blank, which leaves the whole group out. One
// filled field is enough to open it, and the others then go through their own field rules.
std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarTransporta() {
  const TTransporta& t = nfe_->transp.transporta;
  if (EmBranco(t.CNPJCPF) && EmBranco(t.xNome) && EmBranco(t.IE) && EmBranco(t.xEnder) && EmBranco(t.xMun) &&
      EmBranco(t.UF))
    return nullptr;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("transporta");
  // A blank document number is skipped here, so a carrier known only by name does not reach the
  // CNPJ/CPF routine with nothing to write.
  if (!EmBranco(t.CNPJCPF)) no->AppendChild(AddCampoCNPJCPF("X04", "X05", t.CNPJCPF, true, true));
  const TContextoCampos ctx = escrita::Contexto(*this);
  auto campo = [&](const TDescricaoCampo<TTransporta>& c) { return GerarCampo(*this, c, t, ctx); };
  no->AppendChild(campo(CampoDe(campos::kTransporta, "xNome")));
  const TDescricaoCampo<TTransporta>& ie = CampoDe(campos::kTransporta, "IE");
  no->AppendChild(campo(ie));
  // The word ISENTO, compared after trimming but in capitals only, stands for an exempt carrier
  // and is never checked as a number. Other registrations are checked only when the option is on,
  // and together with the UF, because each state has its own check digit rules.
  if (Trim(t.IE) != "ISENTO" && Opcoes().ValidarInscricoes && !t.IE.empty() && !IEValida(t.IE, t.UF))
    AdicionarAlerta(ie.ID, ie.Tag, ie.Descricao, err_msg_invalido);
  no->AppendChild(campo(CampoDe(campos::kTransporta, "xEnder")));
  no->AppendChild(campo(CampoDe(campos::kTransporta, "xMun")));
  // A blank UF is left out altogether.
  const std::string uf = Trim(t.UF);
  if (!uf.empty()) {
    no->AppendChild(campo(CampoDe(campos::kTransporta, "UF")));
    // The trimmed copy is what gets tested, so blanks around a good abbreviation raise no alert
    // here.
    if (!UFValida(uf)) AdicionarAlerta("X10", "UF", kSiglaUF, err_msg_invalido);
  }
  return no;
}

// The withholding group is opened by an amount above zero, a CFOP or a municipality code above
// zero. Negative amounts do not open it: with vServ at -1.00 and the rest empty the result is
// null.
std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarRetTransp() {
  const TretTransp& r = nfe_->transp.retTransp;
  const Currency zero;
  if (!(r.vServ > zero || r.vBCRet > zero || r.pICMSRet > zero || r.vICMSRet > zero || !EmBranco(r.CFOP) ||
        r.cMunFG > 0))
    return nullptr;
  std::unique_ptr<TVozuXmlNode> no = GerarGrupo(*this, "retTransp", r, campos::kRetTransp, escrita::Contexto(*this));
  const TDescricaoCampo<TretTransp>& mun = CampoDe(campos::kRetTransp, "cMunFG");
  // The code is checked whenever the group exists, so a group opened by vServ alone has its zero
  // cMunFG checked too.
  if (!CodigoMunicipioValido(r.cMunFG)) AdicionarAlerta(mun.ID, mun.Tag, mun.Descricao, err_msg_invalido);
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarVeicTransp() {
  const TveicTransp& v = nfe_->transp.veicTransp;
  // Any one of the three fields is enough to write the vehicle. Trailers have no such test: each
  // item in their list becomes an element, even a blank one.
  if (EmBranco(v.placa) && EmBranco(v.UF) && EmBranco(v.RNTC)) return nullptr;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("veicTransp");
  PreencherVeiculo(*this, *no, campos::kVeicTransp, v);
  return no;
}

std::vector<std::unique_ptr<TVozuXmlNode>> TNFeXmlWriter::GerarReboque() {
  const TReboqueCollection& lista = nfe_->transp.reboque;
  std::vector<std::unique_ptr<TVozuXmlNode>> result;
  AlertarMaximo("X22", "reboque", lista.Count(), kMaximoReboques, "Reboque");
  for (const TReboqueCollectionItem* reboque : lista) {
    std::unique_ptr<TVozuXmlNode> no = CreateElement("reboque");
    PreencherVeiculo(*this, *no, campos::kReboque, *reboque);
    result.push_back(std::move(no));
  }
  return result;
}

std::vector<std::unique_ptr<TVozuXmlNode>> TNFeXmlWriter::GerarVol() {
  const TVolCollection& lista = nfe_->transp.vol;
  const TContextoCampos ctx = escrita::Contexto(*this);
  std::vector<std::unique_ptr<TVozuXmlNode>> result;
  for (int i = 0; i < lista.Count(); ++i) {
    std::unique_ptr<TVozuXmlNode> no = GerarGrupo(*this, "vol", *lista[i], campos::kVol, ctx);
    // The index, not the item, is passed on, so GerarLacres must look in the same list. The seals
    // are appended after the fields of GerarGrupo and therefore come last inside vol.
    for (auto& lacre : GerarLacres(i)) no->AppendChild(std::move(lacre));
    result.push_back(std::move(no));
  }
  return result;
}

std::vector<std::unique_ptr<TVozuXmlNode>> TNFeXmlWriter::GerarLacres(int IndiceVol) {
  const TContextoCampos ctx = escrita::Contexto(*this);
  std::vector<std::unique_ptr<TVozuXmlNode>> result;
  // IndiceVol has to be a valid position in vol, counted from zero. GerarVol meets this by passing
  // its own loop counter.
  for (const TLacresCollectionItem* lacre : nfe_->transp.vol[IndiceVol]->lacres)
    result.push_back(GerarGrupo(*this, "lacres", *lacre, campos::kLacres, ctx));
  return result;
}

namespace {

// GerarCobr and GerarFat share this test, so they agree on whether an invoice exists. A number or
// one amount above zero is enough: vOrig of 100.00 without nFat counts as an invoice.
bool TemFatura(const TFat& fat) {
  const Currency zero;
  return !EmBranco(fat.nFat) || fat.vOrig > zero || fat.vDesc > zero || fat.vLiq > zero;
}

}  // namespace

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarCobr() {
  const TCobr& cobr = nfe_->cobr;
  // Instalments alone also open the billing group. GerarFat then returns null and cobr holds only
  // the dup elements.
  if (!TemFatura(cobr.fat) && cobr.dup.Count() == 0) return nullptr;
  std::unique_ptr<TVozuXmlNode> no = CreateElement("cobr");
  no->AppendChild(GerarFat());
  for (auto& dup : GerarDup()) no->AppendChild(std::move(dup));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFeXmlWriter::GerarFat() {
  const TFat& fat = nfe_->cobr.fat;
  if (!TemFatura(fat)) return nullptr;
  // The invoice fields become mandatory only when the option is on and the layout is 4.00 or
  // later. With the option on and layout 3.10 the value is still 0.
  const int16_t ocorrencia = Opcoes().CamposFatObrigatorios && nfe_->infNFe.versao >= 4.00 ? 1 : 0;
  const TContextoCampos ctx = escrita::Contexto(*this);
  std::unique_ptr<TVozuXmlNode> no = CreateElement("fat");
  // The descriptor is taken by value on purpose: changing Ocorrencias through a reference would
  // alter the shared table for every later note.
  for (TDescricaoCampo<TFat> c : campos::kFat) {
    c.Ocorrencias = ocorrencia;
    no->AppendChild(GerarCampo(*this, c, fat, ctx));
  }
  return no;
}

std::vector<std::unique_ptr<TVozuXmlNode>> TNFeXmlWriter::GerarDup() {
  const TDupCollection& lista = nfe_->cobr.dup;
  const int16_t ocorrencia = nfe_->infNFe.versao >= 4.00 ? 1 : 0;
  const TContextoCampos ctx = escrita::Contexto(*this);
  // Both descriptors are copies, for the same reason as in GerarFat, and are prepared once before
  // the loop. Number and due date become mandatory from 4.00 on, while vDup keeps the occurrence
  // of its table entry.
  TDescricaoCampo<TDupCollectionItem> nDup = CampoDe(campos::kDup, "nDup");
  TDescricaoCampo<TDupCollectionItem> dVenc = CampoDe(campos::kDup, "dVenc");
  nDup.Ocorrencias = dVenc.Ocorrencias = ocorrencia;
  std::vector<std::unique_ptr<TVozuXmlNode>> result;
  for (const TDupCollectionItem* dup : lista) {
    std::unique_ptr<TVozuXmlNode> no = CreateElement("dup");
    no->AppendChild(GerarCampo(*this, nDup, *dup, ctx));
    no->AppendChild(GerarCampo(*this, dVenc, *dup, ctx));
    no->AppendChild(GerarCampo(*this, CampoDe(campos::kDup, "vDup"), *dup, ctx));
    result.push_back(std::move(no));
  }
  AlertarMaximo("Y07", "dup", lista.Count(), kMaximoDuplicatas, "Numero do item");
  return result;
}

// Three payments give one pag with three detPag and the change in layout 4.00, but three separate
// pag elements in 3.10. An empty list still yields one pag in 4.00 and an empty vector before it.
std::vector<std::unique_ptr<TVozuXmlNode>> TNFeXmlWriter::GerarPag() {
  const TpagCollection& lista = nfe_->pag;
  const bool versao400 = nfe_->infNFe.versao >= 4.00;
  const TContextoCampos ctx = escrita::Contexto(*this);
  std::vector<std::unique_ptr<TVozuXmlNode>> result;
  // From 4.00 one pag holds every payment as a detPag; before, each
  // payment is a pag of its own.
  std::unique_ptr<TVozuXmlNode> pag;
  if (versao400) pag = CreateElement("pag");

  for (const TpagCollectionItem* p : lista) {
    // Both layouts fill the payment from the same field table and differ only in the element name.
    std::unique_ptr<TVozuXmlNode> no = GerarGrupo(*this, versao400 ? "detPag" : "pag", *p, campos::kPag, ctx);
    if (!p->CNPJPag.empty() || !p->UFPag.empty()) GerarCampos(*this, *no, *p, campos::kPagCNPJ, ctx);
    // The card group depends on the integration type alone, so card data without a tpIntegra is
    // not written.
    if (p->tpIntegra != TtpIntegra::tiNaoInformado)
      no->AppendChild(GerarGrupo(*this, "card", *p, campos::kCard, ctx));
    if (versao400)
      pag->AppendChild(std::move(no));
    else
      result.push_back(std::move(no));
  }

  if (versao400) {
    // The change belongs to the whole collection, not to one payment, and must follow the last
    // detPag, so it is added after the loop.
    pag->AppendChild(GerarCampo(*this, campos::kVTroco, lista, ctx));
    result.push_back(std::move(pag));
  }
  // What is counted is payments, not pag elements, so the limit works alike in both layouts.
  AlertarMaximo("YA01", "pag", lista.Count(), kMaximoPagamentos, "");
  return result;
}

}  // namespace vero::documents::nfe
