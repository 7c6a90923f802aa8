// The SpeedGov RPS and NFS-e groups; the values group and the INI keys are
// in SpeedGovCampos.h.

#include "documents/nfse/layouts/SpeedGov/SpeedGovWriter.h"

#include "documents/core/VozuDFeConversao.h"
#include "documents/nfse/VozuNFSeXIniWriter.h"
#include "documents/nfse/layouts/Comum/IniLeiaute.h"
#include "documents/nfse/layouts/SpeedGov/SpeedGovCampos.h"
#include "documents/nfse/layouts/Tecnos/TecnosCampos.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::documents::nfse {

namespace {

using namespace speedgov;  // NOLINT: the layout's tables
namespace fnd = vero::foundation;
namespace dfe = VozuDFeConversao;

const TVozuXmlNode* Filho(const TVozuXmlNode* pai, std::string_view nome) {
  return pai == nullptr ? nullptr : pai->ChildNodes().FindLocal(nome);
}

bool Preenchido(const std::string& t) { return !vero::rtl::Trim(t).empty(); }

double Decimal(const TVozuXmlNode* pai, std::string_view nome) {
  return LerConteudoTag(Filho(pai, nome), F::fcDecimal4).AsDouble();
}

}  // namespace

std::unique_ptr<TVozuXmlNode> TNFSeW_SpeedGov::GerarInfRps() {
  auto no = TNFSeW_ABRASFv1::GerarInfRps();
  if (Preenchido(NFSe->cLocEmi)) no->AppendChild(GerarDadosDPS());
  if (Preenchido(NFSe->IBSCBS.cIndOp)) no->AppendChild(GerarControleIBSCBS());
  const TIBSCBSNfse& r = NFSe->infNFSe.IBSCBS;
  if (Preenchido(r.xLocalidadeIncid) || r.cLocalidadeIncid > 0) no->AppendChild(GerarIBSCBS());
  if (NFSe->Competencia > 0)
    no->AppendChild(AddCampo(F::fcData, "#30", "DataCompetencia", 1, 10, 0, TVariant::DataHora(NFSe->Competencia), ""));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_SpeedGov::GerarDadosDPS() {
  const TNFSe& n = *NFSe;
  auto no = CreateElement("DadosDPS");
  auto texto = [&](std::string_view tag, int16_t min, int16_t max, const std::string& v, std::string_view desc = "") {
    no->AppendChild(AddCampo(F::fcTexto, "#38", tag, min, max, 0, v, desc));
  };
  texto("TpEmit", 1, 1, VozuNFSeXConversao::tpEmitToStr(n.tpEmit));
  texto("TpAmb", 1, 1, dfe::TipoAmbienteToStr(Ambiente));
  texto("DhEmi", 25, 25, fnd::DateTimeTodh(n.DataEmissao) + fnd::GetUTC(n.Prestador.Endereco.UF, n.DataEmissao),
        "Data de emissão");
  texto("VerAplic", 1, 20, n.verAplic);
  texto("CLocEmi", 7, 7, n.cLocEmi);
  texto("CLocPrestacao", 7, 7, n.Servico.CodigoMunicipio);
  texto("CTribNac", 6, 6, n.Servico.CodigoServicoNacional);
  texto("TribIssqn", 1, 1, VozuNFSeXConversao::tribISSQNToStr(n.Servico.Valores.tribMun.tribISSQN));
  texto("TpRetIssqn", 2, 2, VozuNFSeXConversao::tpRetISSQNToStr(n.Servico.Valores.tribMun.tpRetISSQN));
  texto("OpSimpNac", 1, 1, VozuNFSeXConversao::OptanteSNToStr(n.OptanteSN),
        "Indicador do Optante pelo Simples Nacional");
  texto("RegEspTrib", 1, 10, Provider.RegimeEspecialTributacaoToStr(n.RegimeEspecialTributacao),
        "Regime Especial de Tributação do ISSQN");
  if (n.OptanteSN == TOptanteSN::osnOptanteMEEPP)
    texto("RegApTribSN", 1, 1, VozuNFSeXConversao::RegimeApuracaoSNToStr(n.RegimeApuracaoSN));
  texto("serie", 1, 5, n.IdentificacaoRps.Serie);
  texto("nDPS", 1, 15, n.IdentificacaoRps.Numero);
  no->AppendChild(AddCampo(F::fcData, "#1", "dCompet", 10, 10, 0, TVariant::DataHora(n.Competencia), ""));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_SpeedGov::GerarControleIBSCBS() {
  const TIBSCBSDPS& g = NFSe->IBSCBS;
  auto no = CreateElement("ControleIBSCBS");
  auto texto = [&](std::string_view tag, int16_t min, int16_t max, int16_t ocorr, const std::string& v) {
    no->AppendChild(AddCampo(F::fcTexto, "#1", tag, min, max, ocorr, v, ""));
  };
  texto("FinNFSe", 1, 1, 1, VozuNFSeXConversao::finNFSeToStr(g.finNFSe));
  texto("IndFinal", 1, 1, 1, VozuNFSeXConversao::indFinalToStr(g.indFinal));
  texto("TpOper", 1, 1, OcorrenciastpOper, VozuNFSeXConversao::tpOperGovNFSeToStr(g.tpOper));
  texto("TpEnteGov", 1, 1, 0, dfe::tpEnteGovToStr(g.tpEnteGov));
  texto("IndDest", 1, 1, OcorrenciasindDest, VozuNFSeXConversao::indDestToStr(g.indDest));
  texto("CIndOp", 6, 6, 1, g.cIndOp);
  texto("CST", 3, 3, 0, dfe::CSTIBSCBSToStr(g.valores.trib.gIBSCBS.CST));
  texto("cClassTrib", 6, 6, 0, g.valores.trib.gIBSCBS.cClassTrib);
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_SpeedGov::GerarIBSCBS() {
  const TIBSCBSNfse& r = NFSe->infNFSe.IBSCBS;
  auto no = CreateElement("IBSCBS");
  no->AppendChild(AddCampo(F::fcDecimal2, "#24", "IBSCBSBaseCalculo", 1, 15, 0, r.valores.vBC,
                           "Valor da Base de Cálculo do ISSQN"));
  for (const TValorIBSCBS& c : kValoresIBSCBS)
    no->AppendChild(AddCampo(F::fcDecimal2, c.ID, c.Tag, 1, c.Max, 0, c.Valor(*NFSe), ""));
  no->AppendChild(AddCampo(F::fcTexto, "#29", "LocalidadeIncidenciaCod", 1, 7, 0,
                           r.cLocalidadeIncid > 0 ? std::to_string(r.cLocalidadeIncid) : std::string(), ""));
  no->AppendChild(AddCampo(F::fcTexto, "#29", "LocalidadeIncidenciaNome", 1, 100, 0, r.xLocalidadeIncid, ""));
  no->AppendChild(AddCampo(F::fcDecimal2, "#29", "PercRedutorCompraGov", 1, 15, 0, r.pRedutor, ""));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_SpeedGov::GerarServico() {
  const TDadosServico& s = NFSe->Servico;
  auto no = CreateElement("Servico");
  no->AppendChild(GerarValores());
  no->AppendChild(AddCampo(F::fcTexto, "#29", "ItemListaServico", 1, 5, OcorrenciasItemListaServico,
                           FormatarItemServico(s.ItemListaServico, FormatoItemListaServico),
                           "Codigo do Item da Lista de Servicos"));
  no->AppendChild(AddCampo(F::fcTexto, "#30", "CodigoCnae", 1, 7, OcorrCodigoCnae, s.CodigoCnae, "Codigo CNAE"));
  no->AppendChild(AddCampo(F::fcTexto, "#31", "CodigoTributacaoMunicipio", 1, 20, OcorrCodigoTributacaoMunicipio,
                           s.CodigoTributacaoMunicipio, "Codigo de Tributacao no Municipio"));
  no->AppendChild(AddCampo(F::fcTexto, "#32", "Discriminacao", 1, 2000, 1, ComQuebraDoProvedor(s.Discriminacao),
                           "Discriminacao do Servico"));
  no->AppendChild(GerarMunicipioPrestacaoServico());
  no->AppendChild(AddCampo(F::fcTexto, "#31", "cNBS", 1, 9, 0, s.CodigoNBS, ""));
  no->AppendChild(AddCampo(F::fcTexto, "#31", "xDescServ", 1, 2000, 0, s.Descricao, ""));
  no->AppendChild(AddCampo(F::fcTexto, "#31", "cIntContrib", 1, 2000, 0, s.CodigoInterContr, ""));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_SpeedGov::GerarValores() {
  auto no = TNFSeW_ABRASFv1::GerarValores();
  const TValores& v = NFSe->Servico.Valores;
  if (v.CSTPis != TCSTPis::cstPisVazio || v.AliquotaPis > 0 || v.AliquotaCofins > 0) {
    no->AppendChild(
        AddCampo(F::fcTexto, "#28", "CSTPisCofins", 2, 2, 0, VozuNFSeXConversao::CSTToStr(v.tribFed.CST), ""));
    const double base =
        v.BaseCalculoPISCOFINS > 0 && v.BaseCalculoPISCOFINS != v.BaseCalculo ? v.BaseCalculoPISCOFINS : v.BaseCalculo;
    no->AppendChild(AddCampo(F::fcDecimal2, "#28", "BaseCalculoPisCofins", 1, 15, 0, base, ""));
    no->AppendChild(
        AddCampo(F::fcInteiro, "#28", "TipoRetencaoPisCofins", 1, 1, 0, static_cast<int32_t>(v.tpRetPisCofins), ""));
    no->AppendChild(AddCampo(F::fcDecimal4, "#28", "AliqPis", 1, 5, 0, v.AliquotaPis, ""));
    no->AppendChild(AddCampo(F::fcDecimal4, "#28", "AliqCofins", 1, 5, 0, v.AliquotaCofins, ""));
  }
  const Tvalorestrib& t = NFSe->IBSCBS.valores;
  no->AppendChild(AddCampo(F::fcDecimal2, "#28", "pTotTribFed", 1, 15, 0, t.ValorCbs, ""));
  no->AppendChild(AddCampo(F::fcDecimal2, "#28", "pTotTribEst", 1, 15, 0, t.ValorIbsEstadual, ""));
  no->AppendChild(AddCampo(F::fcDecimal2, "#28", "pTotTribMun", 1, 15, 0, t.ValorIbsMunicipal, ""));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_SpeedGov::GerarDestinatario() {
  const TDadosdaPessoa& d = NFSe->IBSCBS.dest;
  if (d.RazaoSocial.empty()) return nullptr;
  auto no = CreateElement("Destinatario");
  auto texto = [&](std::string_view tag, int16_t min, int16_t max, int16_t ocorr, const std::string& v) {
    no->AppendChild(AddCampo(F::fcTexto, "#38", tag, min, max, ocorr, v, ""));
  };
  texto("CnpjCpf", 11, 14, 0, d.CNPJCPF);
  texto("Nome", 1, 300, 1, d.RazaoSocial);
  const Tender& e = d.Endereco;
  if (!e.xMunicipio.empty() || !d.xPais.empty()) {
    texto("Logradouro", 1, 255, 1, e.Logradouro);
    texto("Numero", 1, 60, 1, e.Numero);
    texto("Complemento", 1, 156, 0, e.Complemento);
    texto("Bairro", 1, 60, 1, e.Bairro);
    texto("Cidade", 1, 60, 1, e.xMunicipio);
    texto("UF", 1, 60, 1, e.UF);
    texto("CEP", 1, 60, 1, e.endNac.CEP);
    texto("CodMunicipio", 1, 60, 1, std::to_string(e.endNac.CodigoMunicipio));
    texto("CodPais", 1, 60, 1, std::to_string(e.endExt.CodigoPais));
  }
  texto("Email", 1, 80, 0, d.Email);
  texto("Telefone", 6, 20, 0, d.Telefone);
  return no;
}

void TNFSeW_SpeedGov::PrepararIni(TNFSeIniWriter& AEscritor) {
  AEscritor.SecoesDoLayout = [this](vero::rtl::TCustomIniFile& ini) {
    GravarChavesIni<TNFSe>(ini, "IdentificacaoNFSe", *NFSe, Provider, kIniIdentificacao);
    GravarChavesIni<TNFSe>(ini, "Valores", *NFSe, Provider, kIniValoresEscritos);
    if (tecnos::ValoresIBSCBSPreenchidos(NFSe->IBSCBS.valores))
      GravarChavesIni<Tvalorestrib>(ini, "IBSCBSValores", NFSe->IBSCBS.valores, Provider, tecnos::kIniIBSCBSValores);
  };
}

void TNFSeR_SpeedGov::LerInfNfse(const TVozuXmlNode* ANode) {
  TNFSeR_ABRASFv1::LerInfNfse(ANode);
  const TVozuXmlNode* inf = Filho(ANode, "InfNfse");
  if (inf == nullptr) return;
  TNFSe& n = *NFSe;
  if (const TVozuXmlNode* d = Filho(inf, "DadosDPS")) {
    bool ok = false;
    n.tpEmit = VozuNFSeXConversao::StrTotpEmit(ok, LerTextoFilho(d, "TpEmit"));
    const std::string dh = LerTextoFilho(d, "DhEmi");
    n.DataEmissaoRps = dh.empty() ? 0 : fnd::TextoISOParaDataHora(dh);
    n.verAplic = LerTextoFilho(d, "VerAplic");
    n.cLocEmi = LerTextoFilho(d, "CLocEmi");
    n.Servico.CodigoMunicipio = LerTextoFilho(d, "CLocPrestacao");
    n.Servico.CodigoServicoNacional = LerTextoFilho(d, "CTribNac");
    n.Servico.Valores.tribMun.tribISSQN = VozuNFSeXConversao::StrTotribISSQN(ok, LerTextoFilho(d, "TribIssqn"));
    n.Servico.Valores.tribMun.tpRetISSQN = VozuNFSeXConversao::StrTotpRetISSQN(ok, LerTextoFilho(d, "TpRetIssqn"));
    n.OptanteSN = VozuNFSeXConversao::StrToOptanteSN(ok, LerTextoFilho(d, "OpSimpNac"));
    n.RegimeEspecialTributacao = Provider.StrToRegimeEspecialTributacao(ok, LerTextoFilho(d, "RegEspTrib"));
    if (n.OptanteSN == TOptanteSN::osnOptanteMEEPP)
      n.RegimeApuracaoSN = VozuNFSeXConversao::StrToRegimeApuracaoSN(ok, LerTextoFilho(d, "RegApTribSN"));
    if (const std::string serie = LerTextoFilho(d, "serie"); !serie.empty()) n.IdentificacaoRps.Serie = serie;
    if (const std::string numero = LerTextoFilho(d, "nDPS"); !numero.empty()) n.IdentificacaoRps.Numero = numero;
    const TDateTime competencia = LerConteudoTag(Filho(d, "dCompet"), F::fcData).AsDateTime();
    if (competencia > 0) n.Competencia = competencia;
  }
  if (const TVozuXmlNode* dest = Filho(inf, "Destinatario")) LerDestinatario(dest);
  if (const TVozuXmlNode* c = Filho(inf, "ControleIBSCBS")) {
    TIBSCBSDPS& g = n.IBSCBS;
    // Codes outside their lists raise.
    g.finNFSe = VozuNFSeXConversao::StrTofinNFSe(LerTextoFilho(c, "FinNFSe"));
    g.indFinal = VozuNFSeXConversao::StrToindFinal(LerTextoFilho(c, "IndFinal"));
    g.tpOper = VozuNFSeXConversao::StrTotpOperGovNFSe(LerTextoFilho(c, "TpOper"));
    g.tpEnteGov = dfe::StrTotpEnteGov(LerTextoFilho(c, "TpEnteGov"));
    g.indDest = VozuNFSeXConversao::StrToindDest(LerTextoFilho(c, "IndDest"));
    g.cIndOp = LerTextoFilho(c, "CIndOp");
    g.valores.trib.gIBSCBS.CST = dfe::StrToCSTIBSCBS(LerTextoFilho(c, "CST"));
    g.valores.trib.gIBSCBS.cClassTrib = LerTextoFilho(c, "cClassTrib");
  }
  if (const TVozuXmlNode* v = Filho(inf, "IBSCBS")) {
    n.Servico.Valores.BaseCalculo = Decimal(v, "IBSCBSBaseCalculo");
    for (const TValorIBSCBS& c : kValoresIBSCBS)
      if (c.Atribuir != nullptr) c.Atribuir(n, Decimal(v, c.Tag));
    n.infNFSe.IBSCBS.cLocalidadeIncid = static_cast<int32_t>(Decimal(v, "LocalidadeIncidenciaCod"));
    n.infNFSe.IBSCBS.xLocalidadeIncid = LerTextoFilho(v, "LocalidadeIncidenciaNome");
  }
}

void TNFSeR_SpeedGov::LerDestinatario(const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  const TVozuXmlNode* no = ANode->LocalName() == "Destinatario" ? ANode : Filho(ANode, "Destinatario");
  if (no == nullptr) return;
  TDadosdaPessoa& d = NFSe->IBSCBS.dest;
  Tender& e = d.Endereco;
  d.CNPJCPF = LerTextoFilho(no, "CnpjCpf");
  d.RazaoSocial = LerTextoFilho(no, "Nome");
  e.Logradouro = LerTextoFilho(no, "Logradouro");
  e.Numero = LerTextoFilho(no, "Numero");
  e.Complemento = LerTextoFilho(no, "Complemento");
  e.Bairro = LerTextoFilho(no, "Bairro");
  e.xMunicipio = LerTextoFilho(no, "Cidade");
  e.UF = LerTextoFilho(no, "UF");
  e.endNac.CEP = LerTextoFilho(no, "CEP");
  e.endNac.CodigoMunicipio = LerInteiroFilho(no, "CodMunicipio");
  e.endExt.CodigoPais = LerInteiroFilho(no, "CodPais");
  d.Email = LerTextoFilho(no, "Email");
  d.Telefone = LerTextoFilho(no, "Telefone");
}

bool TNFSeR_SpeedGov::LerIni() {
  return LerIniComLeiaute(*this, [this](const vero::rtl::TCustomIniFile& ini) {
    if (ini.SectionExists("IdentificacaoNFSe"))
      LerChavesIni<TNFSe>(ini, "IdentificacaoNFSe", *NFSe, Provider, kIniIdentificacao);
    if (ini.SectionExists("Valores")) LerChavesIni<TNFSe>(ini, "Valores", *NFSe, Provider, kIniValoresLidos);
    // Without the section the six values stay as they were.
    if (ini.SectionExists("IBSCBSValores"))
      LerChavesIni<Tvalorestrib>(ini, "IBSCBSValores", NFSe->IBSCBS.valores, Provider, tecnos::kIniIBSCBSValores);
  });
}

}  // namespace vero::documents::nfse
