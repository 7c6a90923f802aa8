// The national DPS and NFS-e documents. The element tables are in
// PadraoNacionalCampos.h; this file holds the choices between groups.

#include "documents/nfse/layouts/PadraoNacional/PadraoNacionalWriter.h"

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/xml/DescricaoCampo.h"
#include "documents/nfse/VozuNFSeXIniWriter.h"
#include "documents/nfse/layouts/PadraoNacional/PadraoNacionalCampos.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

using namespace padraonacional;  // NOLINT: the layout's tables
namespace fnd = vero::foundation;

constexpr std::string_view kNameSpaceNacional = "http://www.sped.fazenda.gov.br/nfse";
constexpr int kCodigoPaisBrasil = 1058;

// Rows outside the writer's layout version (Contexto) are left out.
template <typename G>
void Campos(TNFSeW_PadraoNacional& w, TVozuXmlNode& no, const G& g, Tabela<G> tabela) {
  GerarCampos(w, no, g, tabela, w.Contexto);
}

template <typename G>
void Campo(TVozuXmlWriter& w, TVozuXmlNode& no, const TDescricaoCampo<G>& c, const G& g) {
  no.AppendChild(GerarCampo(w, c, g));
}

template <typename G>
std::unique_ptr<TVozuXmlNode> Grupo(TNFSeW_PadraoNacional& w, std::string_view tag, const G& g, Tabela<G> tabela) {
  return GerarGrupo(w, tag, g, tabela, w.Contexto);
}

bool EnderecoExterior(const TEndereco& e) { return e.CodigoPais != 0 && e.CodigoPais != kCodigoPaisBrasil; }

// CNPJ or CPF, else NIF, else cNaoNIF; then CAEPF and IM.
void Identificacao(TNFSeW_PadraoNacional& w, TVozuXmlNode& no, const TIdentificacao& id) {
  const std::string doc = fnd::OnlyNumber(id.CNPJCPF);
  if (!doc.empty())
    no.AppendChild(w.AddCampoCNPJCPF("", "", doc, true, true));
  else if (!id.NIF.empty())
    Campo(w, no, kIdentificacao[0], id);
  else
    Campo(w, no, kIdentificacao[1], id);
  Campos(w, no, id, kIdentificacaoInscricoes);
}

// The date-time with the offset of the state given (Brasília's for an
// unknown one).
std::string DataHoraComFuso(TDateTime dh, const std::string& uf) {
  return fnd::DateTimeTodhUTC(dh, fnd::GetUTCUF(uf, dh));
}

}  // namespace

void TNFSeW_PadraoNacional::PrepararIni(TNFSeIniWriter& AEscritor) {
  AEscritor.SecoesDoLayout = [&AEscritor](vero::rtl::TCustomIniFile&) { AEscritor.GerarServicoEValores(); };
}

void TNFSeW_PadraoNacional::Configuracao() {
  TNFSeWClass::Configuracao();
  TamMinSerieDPS = 1;
  PrefixoTag.clear();
}

std::string TNFSeW_PadraoNacional::NameSpaceNacional() const {
  const std::string& ns = Provider.GetConfigMsgDados().XmlRps.NameSpace;
  return ns.empty() ? std::string(kNameSpaceNacional) : ns;
}

double TNFSeW_PadraoNacional::VersaoNumero() const {
  return VersaoNFSe == TVersaoNFSe::ve100 ? 1.00 : 1.01;
}

std::string TNFSeW_PadraoNacional::VersaoLayout() const { return VozuNFSeXConversao::VersaoNFSeToStr(VersaoNFSe); }

std::string TNFSeW_PadraoNacional::IdDPS() const {
  std::string municipio = NFSe->cLocEmi;
  if (municipio.empty() && CodigoMunicipio != 0) municipio = std::to_string(CodigoMunicipio);
  std::string doc = fnd::OnlyNumber(CNPJPrestador);
  if (doc.empty()) doc = fnd::OnlyNumber(NFSe->Prestador.IdentificacaoPrestador.CNPJCPF);
  const std::string tipo = doc.size() == 11 ? "1" : "2";
  return "DPS" + fnd::Poem_Zeros(municipio, 7) + tipo + fnd::Poem_Zeros(doc, 14) +
         fnd::Poem_Zeros(fnd::OnlyNumber(NFSe->IdentificacaoRps.Serie), 5) +
         fnd::Poem_Zeros(fnd::OnlyNumber(NFSe->IdentificacaoRps.Numero), 15);
}

bool TNFSeW_PadraoNacional::GerarXml() {
  if (NFSe == nullptr) return false;
  // Settings afresh for every document.
  Configuracao();
  Contexto.Versao = VersaoNumero();
  SetPrefixo(PrefixoTag);
  CarregarTabServicos(true);
  ListaDeAlertas().Clear();
  NFSe->InfID.ID = IdDPS();
  Document().SetRoot(GerarDPS(false));
  return true;
}

bool TNFSeW_PadraoNacional::GerarXmlNFSe() {
  if (NFSe == nullptr) return false;
  Configuracao();
  Contexto.Versao = VersaoNumero();
  SetPrefixo(PrefixoTag);
  CarregarTabServicos(true);
  ListaDeAlertas().Clear();
  NFSe->InfID.ID = IdDPS();
  auto raiz = CreateElement("NFSe");
  raiz->SetNamespace(NameSpaceNacional(), PrefixoTag);
  raiz->SetAttribute("versao", VersaoLayout());
  raiz->AppendChild(GerarInfNFSe());
  Document().SetRoot(std::move(raiz));
  return true;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_PadraoNacional::GerarDPS(bool ComoParteDaNFSe) {
  auto raiz = CreateElement("DPS");
  // Inside an NFS-e the DPS takes the namespace of its root.
  if (!ComoParteDaNFSe) raiz->SetNamespace(NameSpaceNacional(), PrefixoTag);
  raiz->SetAttribute("versao", VersaoLayout());
  raiz->AppendChild(GerarInfDPS(ComoParteDaNFSe && OmitirIdDPS));
  return raiz;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_PadraoNacional::GerarInfDPS(bool SemId) {
  auto no = CreateElement("infDPS");
  no->SetAttribute("Id", SemId ? std::string() : NFSe->InfID.ID);
  no->AppendChild(AddCampo(TFormatoCampo::fcTexto, "", "tpAmb", 1, 1, 1,
                           VozuDFeConversao::TipoAmbienteToStr(Ambiente), "Ambiente"));
  no->AppendChild(AddCampo(TFormatoCampo::fcTexto, "", "dhEmi", 25, 25, 1,
                           DataHoraComFuso(NFSe->DataEmissao, NFSe->Prestador.Endereco.UF), "Data de emissão"));
  Campos(*this, *no, *NFSe, kInfDPSAntes);
  // The series as a whole number, zero-padded to the writer's width.
  const std::string serie = fnd::OnlyNumber(NFSe->IdentificacaoRps.Serie);
  std::string serieInteira = serie.empty() ? std::string() : std::to_string(vero::rtl::StrToInt64Def(serie, 0));
  if (!serieInteira.empty() && static_cast<int>(serieInteira.size()) < TamMinSerieDPS)
    serieInteira = fnd::Poem_Zeros(serieInteira, TamMinSerieDPS);
  no->AppendChild(AddCampo(TFormatoCampo::fcTexto, "", "serie", static_cast<int16_t>(TamMinSerieDPS), 5,
                           Ocorrenciasserie, serieInteira, "Série da DPS"));
  Campos(*this, *no, NFSe->IdentificacaoRps, kNumeroDPS);
  Campos(*this, *no, *NFSe, std::span(kInfDPSDepois).first(std::size(kInfDPSDepois) - 1));
  // A note without its place of issue (one read from INI) takes the
  // configured city, as its Id does.
  std::string cLocEmi = NFSe->cLocEmi;
  if (cLocEmi.empty() && CodigoMunicipio != 0) cLocEmi = std::to_string(CodigoMunicipio);
  no->AppendChild(AddCampo(TFormatoCampo::fcTexto, "", "cLocEmi", 7, 7, 1, cLocEmi, "Município emissor"));
  if (!NFSe->subst.chSubstda.empty()) no->AppendChild(GerarSubstituicao());
  no->AppendChild(GerarPrestador());
  no->AppendChild(GerarTomador());
  no->AppendChild(GerarIntermediario());
  no->AppendChild(GerarServico());
  no->AppendChild(GerarValores());
  if (GrupoIBSCBSPreenchido(NFSe->IBSCBS)) no->AppendChild(GerarXMLIBSCBS(NFSe->IBSCBS));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_PadraoNacional::GerarSubstituicao() {
  return Grupo(*this, "subst", NFSe->subst, kSubst);
}

std::unique_ptr<TVozuXmlNode> TNFSeW_PadraoNacional::GerarPrestador() {
  const TDadosPrestador& p = NFSe->Prestador;
  auto no = CreateElement("prest");
  Identificacao(*this, *no, p.IdentificacaoPrestador);
  if (NFSe->tpEmit != TtpEmit::tePrestador) {
    Campos(*this, *no, p, kNome<TDadosPrestador, 0>);
    no->AppendChild(GerarEndereco(p.Endereco));
  }
  Campos(*this, *no, p.Contato, kContato);
  no->AppendChild(GerarRegimeTributacao());
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_PadraoNacional::GerarTomador() {
  const TDadosTomador& t = NFSe->Tomador;
  const TIdentificacao& id = t.IdentificacaoTomador;
  if (id.CNPJCPF.empty() && id.NIF.empty() && t.RazaoSocial.empty()) return nullptr;
  auto no = CreateElement("toma");
  Identificacao(*this, *no, id);
  Campos(*this, *no, t, kNome<TDadosTomador, 1>);
  no->AppendChild(GerarEndereco(t.Endereco));
  Campos(*this, *no, t.Contato, kContato);
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_PadraoNacional::GerarIntermediario() {
  const TDadosIntermediario& i = NFSe->Intermediario;
  const TIdentificacao& id = i.IdentificacaoIntermediario;
  if (id.CNPJCPF.empty() && id.NIF.empty() && i.RazaoSocial.empty()) return nullptr;
  auto no = CreateElement("interm");
  Identificacao(*this, *no, id);
  Campos(*this, *no, i, kNome<TDadosIntermediario, 1>);
  no->AppendChild(GerarEndereco(i.Endereco));
  Campos(*this, *no, i.Contato, kContato);
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_PadraoNacional::GerarEndereco(const TEndereco& Endereco) {
  if (Endereco.Endereco.empty()) return nullptr;
  auto no = CreateElement("end");
  if (EnderecoExterior(Endereco))
    no->AppendChild(GerarEnderecoExterior(Endereco));
  else
    no->AppendChild(GerarEnderecoNacional(Endereco));
  Campos(*this, *no, Endereco, kEnd);
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_PadraoNacional::GerarEnderecoNacional(const TEndereco& Endereco) {
  if (Endereco.CodigoMunicipio.empty()) return nullptr;
  return Grupo(*this, "endNac", Endereco, kEndNac);
}

std::unique_ptr<TVozuXmlNode> TNFSeW_PadraoNacional::GerarEnderecoExterior(const TEndereco& Endereco) {
  return Grupo(*this, "endExt", Endereco, kEndExt);
}

std::unique_ptr<TVozuXmlNode> TNFSeW_PadraoNacional::GerarRegimeTributacao() {
  auto no = CreateElement("regTrib");
  Campo(*this, *no, kRegTrib[0], *NFSe);
  if (NFSe->OptanteSN == TOptanteSN::osnOptanteMEEPP) Campo(*this, *no, kRegTrib[1], *NFSe);
  // The special regime is a provider's code text.
  no->AppendChild(AddCampo(TFormatoCampo::fcTexto, "", "regEspTrib", 1, 1, 1,
                           Provider.RegimeEspecialTributacaoToStr(NFSe->RegimeEspecialTributacao),
                           "Regime especial de tributação"));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_PadraoNacional::GerarServico() {
  const TDadosServico& s = NFSe->Servico;
  auto no = CreateElement("serv");
  auto loc = CreateElement("locPrest");
  Campo(*this, *loc, s.CodigoMunicipio.empty() ? kLocPrest[1] : kLocPrest[0], s);
  no->AppendChild(std::move(loc));
  auto cServ = CreateElement("cServ");
  cServ->AppendChild(AddCampo(TFormatoCampo::fcTexto, "", "cTribNac", 6, 6, 1, fnd::OnlyNumber(s.ItemListaServico),
                              "Código de tributação nacional"));
  Campos(*this, *cServ, s, kCServ);
  no->AppendChild(std::move(cServ));
  no->AppendChild(GerarComercioExterior());
  no->AppendChild(GerarObra());
  no->AppendChild(GerarAtividadeEvento());
  no->AppendChild(GerarExploracaoRodoviaria());
  no->AppendChild(GerarInformacoesComplementares());
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_PadraoNacional::GerarComercioExterior() {
  const TComExterior& c = NFSe->Servico.ComExterior;
  if (c.tpMoeda == 0 && c.vServMoeda <= 0) return nullptr;
  return Grupo(*this, "comExt", c, kComExt);
}

std::unique_ptr<TVozuXmlNode> TNFSeW_PadraoNacional::GerarEnderecoSimples(const TEndereco& Endereco) {
  auto no = CreateElement("end");
  if (EnderecoExterior(Endereco))
    no->AppendChild(Grupo(*this, "endExt", Endereco, kEndSimplesExt));
  else
    Campos(*this, *no, Endereco, kEndSimplesCEP);
  Campos(*this, *no, Endereco, kEnd);
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_PadraoNacional::GerarObra() {
  const TDadosConstrucaoCivil& c = NFSe->ConstrucaoCivil;
  if (c.CodigoObra.empty() && c.inscImobFisc.empty() && c.Cib == 0 && c.Endereco.Endereco.empty()) return nullptr;
  auto no = CreateElement("obra");
  if (Contexto.Versao < 1.01) {
    // Layout 1.00: one of the work's code, the property registration or
    // the address.
    if (!c.CodigoObra.empty())
      Campos(*this, *no, c, kObraCodigo);
    else if (!c.inscImobFisc.empty())
      Campos(*this, *no, c, kObraInscricao);
    else
      no->AppendChild(GerarEnderecoSimples(c.Endereco));
    return no;
  }
  // From 1.01 the registration alone is no identification of the work:
  // the group is left out (and said so) rather than sent to be refused.
  if (c.CodigoObra.empty() && c.Cib == 0 && c.Endereco.Endereco.empty()) {
    AdicionarAlerta("", "obra", "Informações da obra",
                    "Grupo não gerado: informe o código da obra, o CIB ou o endereço além da inscrição imobiliária");
    return nullptr;
  }
  if (!c.inscImobFisc.empty()) Campos(*this, *no, c, kObraInscricao);
  if (!c.CodigoObra.empty())
    Campos(*this, *no, c, kObraCodigo);
  else if (c.Cib != 0)
    Campos(*this, *no, c, kObraCIB);
  else if (!c.Endereco.Endereco.empty())
    no->AppendChild(GerarEnderecoSimples(c.Endereco));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_PadraoNacional::GerarAtividadeEvento() {
  const TEvento& e = NFSe->Servico.Evento;
  if (e.xNome.empty()) return nullptr;
  auto no = Grupo(*this, "atvEvento", e, kAtvEvento);
  if (!e.idAtvEvt.empty())
    Campos(*this, *no, e, kAtvEventoId);
  else
    no->AppendChild(GerarEnderecoSimples(e.Endereco));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_PadraoNacional::GerarExploracaoRodoviaria() {
  const TExplRod& r = NFSe->Servico.ExplRod;
  if (r.placa.empty()) return nullptr;
  return Grupo(*this, "explRod", r, kExplRod);
}

std::unique_ptr<TVozuXmlNode> TNFSeW_PadraoNacional::GerarInformacoesComplementares() {
  const TinfoCompl& i = NFSe->Servico.infoCompl;
  const bool itens = Contexto.Versao >= 1.01 && i.gItemPed.Count() > 0;
  if (i.idDocTec.empty() && i.docRef.empty() && i.xInfComp.empty() && (Contexto.Versao < 1.01 || i.xPed.empty()) &&
      !itens)
    return nullptr;
  auto no = Grupo(*this, "infoCompl", i, kInfoComplAntes);
  if (itens) {
    auto g = CreateElement("gItemPed");
    for (int k = 0; k < i.gItemPed.Count(); ++k) Campos(*this, *g, *i.gItemPed.Items(k), kGItemPed);
    no->AppendChild(std::move(g));
  }
  Campos(*this, *no, i, kInfoComplDepois);
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_PadraoNacional::GerarValores() {
  const TValores& v = NFSe->Servico.Valores;
  auto no = CreateElement("valores");
  no->AppendChild(Grupo(*this, "vServPrest", v, kVServPrest));
  if (v.DescontoIncondicionado > 0 || v.DescontoCondicionado > 0)
    no->AppendChild(Grupo(*this, "vDescCondIncond", v, kVDescCondIncond));
  no->AppendChild(GerarDeducaoReducao());
  auto trib = CreateElement("trib");
  trib->AppendChild(GerarTributacaoMunicipal());
  trib->AppendChild(GerarTributacaoFederal());
  trib->AppendChild(GerarTotalTributos());
  no->AppendChild(std::move(trib));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_PadraoNacional::GerarDeducaoReducao() {
  const TValores& v = NFSe->Servico.Valores;
  if (v.AliquotaDeducoes > 0) return Grupo(*this, "vDedRed", v, kDedRedPercentual);
  if (v.ValorDeducoes > 0) return Grupo(*this, "vDedRed", v, kDedRedValor);
  if (v.DocDeducao.Count() == 0) return nullptr;
  auto no = CreateElement("vDedRed");
  auto documentos = CreateElement("documentos");
  for (int k = 0; k < v.DocDeducao.Count(); ++k) {
    const TDocDeducaoCollectionItem& d = *v.DocDeducao.Items(k);
    auto doc = CreateElement("docDedRed");
    // One identification of the document, the first one filled.
    if (!d.chNFSe.empty())
      Campo(*this, *doc, kDocDedRedChaves[0], d);
    else if (!d.chNFe.empty())
      Campo(*this, *doc, kDocDedRedChaves[1], d);
    else if (!d.NFSeMun.cMunNFSeMun.empty())
      doc->AppendChild(Grupo(*this, "NFSeMun", d.NFSeMun, kDocNFSeMun));
    else if (!d.NFNFS.nNFS.empty())
      doc->AppendChild(Grupo(*this, "NFNFS", d.NFNFS, kDocNFNFS));
    else if (!d.nDocFisc.empty())
      Campo(*this, *doc, kDocDedRedOutros[0], d);
    else
      Campo(*this, *doc, kDocDedRedOutros[1], d);
    doc->AppendChild(AddCampo(TFormatoCampo::fcTexto, "", "tpDedRed", 1, 2, 1, Provider.tpDedRedToStr(d.tpDedRed),
                              "Tipo de dedução/redução"));
    Campos(*this, *doc, d, kDocDedRedDepois);
    const TIdentificacao& f = d.fornec.Identificacao;
    if (!f.CNPJCPF.empty() || !f.NIF.empty() || !d.fornec.RazaoSocial.empty()) {
      auto fornec = CreateElement("fornec");
      Identificacao(*this, *fornec, f);
      Campos(*this, *fornec, d.fornec, kNome<TInfoPessoa, 1>);
      fornec->AppendChild(GerarEndereco(d.fornec.Endereco));
      Campos(*this, *fornec, d.fornec.Contato, kContato);
      doc->AppendChild(std::move(fornec));
    }
    documentos->AppendChild(std::move(doc));
  }
  no->AppendChild(std::move(documentos));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_PadraoNacional::GerarTributacaoMunicipal() {
  const TtribMun& t = NFSe->Servico.Valores.tribMun;
  auto no = CreateElement("tribMun");
  Campos(*this, *no, t, kTribMunAntes);
  auto susp = t.tpSusp != TtpSusp::tsNenhum ? Grupo(*this, "exigSusp", t, kExigSusp) : nullptr;
  auto bm = !t.nBM.empty() ? Grupo(*this, "BM", t, kBM) : nullptr;
  const bool imune = t.tribISSQN == TtribISSQN::tiImunidade;
  if (Contexto.Versao < 1.01) {
    // Layout 1.00: the benefit, the suspension, then the immunity.
    no->AppendChild(std::move(bm));
    no->AppendChild(std::move(susp));
    if (imune) Campos(*this, *no, t, kTpImunidade);
  } else {
    if (imune) Campos(*this, *no, t, kTpImunidade);
    no->AppendChild(std::move(susp));
    no->AppendChild(std::move(bm));
  }
  Campos(*this, *no, t, kTribMunDepois);
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_PadraoNacional::GerarTributacaoFederal() {
  const TtribFed& t = NFSe->Servico.Valores.tribFed;
  const bool pisCofins = t.CST != TCST::cstVazio;
  if (!pisCofins && t.vRetCP <= 0 && t.vRetIRRF <= 0 && t.vRetCSLL <= 0) return nullptr;
  auto no = CreateElement("tribFed");
  if (pisCofins) no->AppendChild(Grupo(*this, "piscofins", t, kPisCofins));
  Campos(*this, *no, t, kRetencoesFederais);
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_PadraoNacional::GerarTotalTributos() {
  const TtotTrib& t = NFSe->Servico.Valores.totTrib;
  auto no = CreateElement("totTrib");
  if (t.vTotTribFed > 0 || t.vTotTribEst > 0 || t.vTotTribMun > 0)
    no->AppendChild(Grupo(*this, "vTotTrib", t, kVTotTrib));
  else if (t.pTotTribFed > 0 || t.pTotTribEst > 0 || t.pTotTribMun > 0)
    no->AppendChild(Grupo(*this, "pTotTrib", t, kPTotTrib));
  else if (t.pTotTribSN > 0) {
    Campo(*this, *no, kTotTribOutros[1], t);
  } else {
    // Both published DPS schemas fix the indicator at "0"; the model's
    // default "1" would be refused.
    TtotTrib semTotal = t;
    semTotal.indTotTrib = TindTotTrib::indNao;
    Campo(*this, *no, kTotTribOutros[0], semTotal);
  }
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_PadraoNacional::GerarInfNFSe() {
  const TinfNFSe& inf = NFSe->infNFSe;
  auto no = CreateElement("infNFSe");
  no->SetAttribute("Id", OmitirIdNFSe ? std::string() : "NFS" + inf.Id);
  Campos(*this, *no, inf, kInfNFSeAntes);
  if (OcorrenciasnNFSe == -1)
    no->AppendChild(CreateElement("nNFSe"));
  else
    no->AppendChild(AddCampo(TFormatoCampo::fcTexto, "", "nNFSe", 1, 13, 1, NFSe->IdentificacaoRps.Numero,
                             "Número da NFS-e"));
  Campos(*this, *no, inf, kInfNFSeDepois);
  no->AppendChild(AddCampo(TFormatoCampo::fcTexto, "", "dhProc", 25, 25, 1,
                           DataHoraComFuso(inf.dhProc, inf.emit.Endereco.UF), "Data do processamento"));
  Campos(*this, *no, inf, kInfNFSeNDFSe);
  no->AppendChild(GerarEmitente());
  no->AppendChild(AddCampo(TFormatoCampo::fcTexto, "", "xOutInf", 1, 2000, 0, NFSe->OutrasInformacoes,
                           "Outras informações"));
  no->AppendChild(Grupo(*this, "valores", inf.valores, kValoresNFSe));
  if (inf.IBSCBS.cLocalidadeIncid != 0) no->AppendChild(GerarXMLIBSCBSNFSe());
  no->AppendChild(GerarDPS(true));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_PadraoNacional::GerarEmitente() {
  const TDadosPessoa& e = NFSe->infNFSe.emit;
  auto no = CreateElement("emit");
  no->AppendChild(AddCampoCNPJCPF("", "", fnd::OnlyNumber(e.Identificacao.CNPJCPF), true, true));
  Campo(*this, *no, kIdentificacao[3], e.Identificacao);
  Campos(*this, *no, e, kEmitNome);
  no->AppendChild(Grupo(*this, "enderNac", e.Endereco, kEnderNac));
  Campos(*this, *no, e.Contato, kContato);
  return no;
}

}  // namespace vero::documents::nfse
