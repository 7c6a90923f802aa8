#include "documents/nfse/providers/ISSNet/ISSNetAPIPropriaProvider.h"

#include <string>
#include <string_view>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "documents/nfse/providers/PadraoNacional/PadraoNacionalInterno.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfse {

namespace {

using leitura::Atributo;
using leitura::DataHoraISO;
using leitura::Elemento;
using leitura::ElementoXml;
using leitura::Filho;
using leitura::Texto;
using leitura::Atributo;
using leitura::DataHoraISO;

namespace pv = provedor;
namespace fnd = vero::foundation;
using TI = TTipoIni;
using G = TConfigGeral;
using MD = TConfigMsgDados;
using AS = TConfigAssinar;
using D = TDocElement;
using S = TVozuNFSeXServicosDispobilizados;
using TP = TPassoAjuste;
using E = TtpEvento;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarUnitario>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarLoteSincrono>(), "1"),
};
constexpr TDescricaoCampo<MD> kMsgDados[] = {
    pv::Valor<MD>(TI::Inteiro, Membro<&MD::ConsultaLoteComNumeroLote>(), "0"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::LoteRpsSincrono, &D::ElementoDoc>(), "EnviarLoteDpsSincronoEnvio"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::LoteRps, &D::ElementoDoc>(), "EnviarLoteDpsEnvio"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::GerarNFSe, &D::ElementoDoc>(), "GerarNfseEnvio"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarLote, &D::ElementoDoc>(), "ConsultarLoteDpsEnvio"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarNFSeRps, &D::ElementoDoc>(), "ConsultarNfseDpsEnvio"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarNFSe, &D::ElementoDoc>(), "ConsultarNfseEnvio"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarNFSePorFaixa, &D::ElementoDoc>(), "ConsultarNfseFaixaEnvio"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarNFSeServicoPrestado, &D::ElementoDoc>(),
                  "ConsultarNfseServicoPrestadoEnvio"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarNFSeServicoTomado, &D::ElementoDoc>(),
                  "ConsultarNfseServicoTomadoEnvio"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::CancelarNFSe, &D::ElementoInf>(), "InfPedidoCancelamento"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::CancelarNFSe, &D::ElementoDoc>(), "Pedido"),
};
constexpr TDescricaoCampo<AS> kAssinar[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::Rps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::RpsGerarNFSe>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::EnviarEvento>(), "1"),
};

// The unit emission and the event lose their line breaks; nothing is
// packed.
constexpr TAjusteMensagem kAjustes[] = {
    {TMetodo::tmGerar, TP::RemoverQuebras},
    {TMetodo::tmEnviarEvento, TP::RemoverQuebras},
};

// Each operation "nfse:" + its name in the national namespace, header and
// data inserted as XML (the data without its declaration), the action the
// namespace + "/" + the name, the answer its reply element.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view resposta) {
  return {.Metodo = m, .Operacao = operacao, .Prefixo = "nfse", .NameSpace = TLocalNameSpace::NoEnvelope,
          .ArgCabecalho = "nfseCabecMsg", .ArgMensagem = "nfseDadosMsg", .Forma = TFormaMensagem::Inline,
          .Acao = TFormaAcao::NameSpaceOperacao, .Resposta1 = resposta, .SemDeclaracao = true};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar, "RecepcionarLoteDps", "EnviarLoteDpsResposta"),
    Op(TMetodo::tmRecepcionarSincrono, "RecepcionarLoteDpsSincrono", "EnviarLoteDpsSincronoResposta"),
    Op(TMetodo::tmGerar, "GerarNfse", "GerarNfseResposta"),
    Op(TMetodo::tmConsultarLote, "ConsultarLoteDps", "ConsultarLoteDpsResposta"),
    Op(TMetodo::tmConsultarNFSePorRps, "ConsultarNfseDps", "ConsultarNfseDpsResposta"),
    Op(TMetodo::tmConsultarNFSePorFaixa, "ConsultarNfsePorFaixa", "ConsultarNfsePorFaixaResposta"),
    Op(TMetodo::tmConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado",
       "ConsultarNfseServicoPrestadoResposta"),
    Op(TMetodo::tmConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado", "ConsultarNfseServicoTomadoResposta"),
    Op(TMetodo::tmConsultarLinkNFSe, "ConsultarUrlNfse", "ConsultarUrlNfseResposta"),
    Op(TMetodo::tmEnviarEvento, "CancelarNfse", "CancelarNfseResposta"),
};
// The national requests: their path and method as their steps set them,
// the message as the body, the reply whole.
constexpr TOperacaoRest Json(TMetodo m) {
  return {.Metodo = m, .Path = "{Path}", .MimeType = "application/json", .Corpo = TCorpoRest::Mensagem};
}
constexpr TOperacaoRest kOperacoesRest[] = {
    Json(TMetodo::tmConsultarNFSePorChave), Json(TMetodo::tmConsultarEvento), Json(TMetodo::tmConsultarDFe),
    Json(TMetodo::tmConsultarParam),        Json(TMetodo::tmObterDANFSE),
};
// A PDF goes on as it came (without a byte-order mark); any other reply is
// the Body's content decoded, without prefixes and blanks between tags,
// its decoded breaks made blanks.
constexpr TLimpeza kLimpeza[] = {
    {TPassoLimpeza::RemoverUTF8BOM},
    {TPassoLimpeza::PararSeTiver, {}, {}, "%PDF-"},
    {TPassoLimpeza::Base},
    {TPassoLimpeza::LimparTextoRetorno},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::RemoverDeclaracaoXML},
    {TPassoLimpeza::RemoverEspacosEntreTags},
    {TPassoLimpeza::RemoverPrefixosDesnecessarios},
    {TPassoLimpeza::Substituir, "<br>", " "},
    {TPassoLimpeza::Substituir, "<BR>", " "},
    {TPassoLimpeza::Substituir, "<Br>", " "},
    {TPassoLimpeza::Substituir, "<bR>", " "},
};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceNFSeNacional,
    .NameSpaceHomologacao = kNameSpaceNFSeNacional,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpeza,
    .OperacoesRest = kOperacoesRest,
};

// The SOAP answers are ABRASF-shaped XML; the national ones keep their rows.
constexpr TRetornoEsperado kRetornos[] = {
    {TServicoNFSe::Emitir, "Protocolo|ListaNfse|ListaMensagemRetorno|ListaMensagemRetornoLote|DataRecebimento"},
    {TServicoNFSe::ConsultaLoteRps, "Situacao|ListaNfse|ListaMensagemRetorno"},
    {TServicoNFSe::ConsultaNFSeporRps, "CompNfse|ListaNfse|ListaMensagemRetorno"},
    {TServicoNFSe::ConsultaNFSe, "ListaNfse|CompNfse|ListaMensagemRetorno|nfseXmlGZipB64"},
    {TServicoNFSe::ConsultaLinkNFSe, "ListaLinks|ListaMensagemRetorno"},
    {TServicoNFSe::EnviarEvento, "Evento|ListaMensagemRetorno"},
};

std::string Data(vero::rtl::TDateTime d) { return vero::rtl::FormatDateTime("yyyy-mm-dd", d); }

// What one returned note says.
struct TNotaLida {
  std::string Numero, Verificacao, NumeroDps, SerieDps;
  vero::rtl::TDateTime Processamento = 0;
  bool TemDps = false, TemInfDps = false;
};
TNotaLida LerInfNFSe(TVozuXmlNode* inf) {
  TNotaLida n;
  n.Numero = Texto(inf, "nNFSe");
  n.Processamento = DataHoraISO(inf, "dhProc");
  n.Verificacao = Texto(inf, "nDFSe");
  if (n.Verificacao.empty()) n.Verificacao = Texto(inf, "cVerif");
  TVozuXmlNode* dps = Filho(inf, "DPS");
  TVozuXmlNode* infDps = Filho(dps, "infDPS");
  n.TemDps = dps != nullptr;
  n.TemInfDps = infDps != nullptr;
  if (infDps != nullptr) {
    n.NumeroDps = Texto(infDps, "nDPS");
    n.SerieDps = Texto(infDps, "serie");
  }
  return n;
}
// Its summary: number, code and DPS.
TNFSeResumoCollectionItem Resumo(const TNotaLida& n) {
  return {
      .NumeroNota = n.Numero, .CodigoVerificacao = n.Verificacao, .NumeroRps = n.NumeroDps, .SerieRps = n.SerieDps};
}
// The name a returned note is saved under: its key's digits, else its
// number's.
std::string NomeNota(TVozuXmlNode* inf, const std::string& numero) {
  const std::string chave = fnd::OnlyNumber(Atributo(inf, "Id"));
  return chave.empty() ? fnd::OnlyNumber(numero) : chave;
}

}  // namespace

extern const TDefinicaoProvedor kDefinicaoISSNetAPIPropria{
    .Geral = kGeral,
    .MsgDados = kMsgDados,
    .Assinar = kAssinar,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_ISSNetAPIPropria",
    .Leitor = "TNFSeR_ISSNetAPIPropria",
    .Ajustes = kAjustes,
    .Retornos = kRetornos,
};

// ======== settings, client ========

void TVozuNFSeProviderISSNetAPIPropria::AjustarConfiguracao() {
  TVozuNFSeProviderISSNetAPIPropriaBase::AjustarConfiguracao();
  // One schema for every message, in place of the national version's.
  SetSchema("schema_v101-ISSNet.xsd");
}

std::unique_ptr<TVozuNFSeXWebservice> TVozuNFSeProviderISSNetAPIPropria::CriarServiceClient(TMetodo AMetodo) {
  const bool nacional = AMetodo == TMetodo::tmConsultarEvento || AMetodo == TMetodo::tmConsultarDFe ||
                        AMetodo == TMetodo::tmConsultarParam || AMetodo == TMetodo::tmConsultarNFSePorChave ||
                        AMetodo == TMetodo::tmObterDANFSE;
  if (!nacional) {
    Path.clear();
    Method = "POST";
  }
  return TVozuNFSeXProvider::CriarServiceClient(AMetodo);
}

std::string TVozuNFSeProviderISSNetAPIPropria::PrepararRpsParaLote(const std::string& AXml) {
  return "<DPS versao=\"1.01\">" + fnd::SeparaDados(AXml, "DPS") + "</DPS>";
}

std::string TVozuNFSeProviderISSNetAPIPropria::TratarRpsGerado(const std::string& AXml) {
  return fnd::ChangeLineBreak(fnd::ConverteXMLtoUTF8(AXml), "");
}

std::string TVozuNFSeProviderISSNetAPIPropria::MontarCPFCNPJ(const std::string& ADocumento) {
  const std::string d = fnd::OnlyNumber(ADocumento);
  if (d.empty()) return {};
  return d.size() == 14 ? "<CNPJ>" + d + "</CNPJ>" : "<CPF>" + d + "</CPF>";
}

std::string TVozuNFSeProviderISSNetAPIPropria::MontarIM(const std::string& AInscricao) {
  return AInscricao.empty() ? std::string() : "<IM>" + fnd::EscaparTextoXml(AInscricao) + "</IM>";
}

std::string TVozuNFSeProviderISSNetAPIPropria::Prestador(const std::string& APrefixo, std::string_view ANome) {
  return "<" + APrefixo + std::string(ANome) + ">" + MontarCPFCNPJ(CNPJEmitente()) + MontarIM(InscMunEmitente()) +
         "</" + APrefixo + std::string(ANome) + ">";
}

// ======== messages ========

void TVozuNFSeProviderISSNetAPIPropria::ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& r,
                                                               const std::string& ALista,
                                                               const std::string& AMensagem) {
  padraonacional_interno::LerMensagensL000(Filho(ARaiz, ALista), r, AMensagem);
  padraonacional_interno::LerAlertas(Filho(ARaiz, "ListaMensagemAlertaRetorno"), r, AMensagem);
}

// ======== emission ========

void TVozuNFSeProviderISSNetAPIPropria::PrepararEmitir(TNFSeEmiteResponse& r) {
  // The batch number is asked for in every mode, the unit emission's too.
  if (!VerificarLote(r, true)) return;
  const TConfigMsgDados& md = GetConfigMsgDados();
  const TDocElement& el = r.ModoEnvio == TmodoEnvio::meLoteSincrono ? md.LoteRpsSincrono
                          : r.ModoEnvio == TmodoEnvio::meUnitario   ? md.GerarNFSe
                                                                    : md.LoteRps;
  TNFSeParamsResponse p = ParametrosDps(el, md.LoteRps, true);
  p.TagEnvio = el.ElementoDoc;
  const TConfigAssinar& a = GetConfigAssinar();
  const bool lote = r.ModoEnvio == TmodoEnvio::meLoteAssincrono || r.ModoEnvio == TmodoEnvio::meLoteSincrono ||
                    r.ModoEnvio == TmodoEnvio::meTeste;
  const bool assinar = (a.Rps && lote) || (a.RpsGerarNFSe && r.ModoEnvio == TmodoEnvio::meUnitario);
  p.Xml = fnd::ChangeLineBreak(ListaRps(r, assinar), "");
  if (r.Erros().Count() != 0) return;
  if (md.NameSpaceRpsNoLote) p.NameSpace2 = p.NameSpace;
  p.IdAttr = DefinirIDLote(r.Lote);
  p.Versao = AtributoVersao();
  GerarMsgDadosEmitir(r, p);
}

void TVozuNFSeProviderISSNetAPIPropria::GerarMsgDadosEmitir(TNFSeEmiteResponse& r, TNFSeParamsResponse& p) {
  const std::string& P = p.Prefixo;
  const std::string& T = p.Prefixo2;
  const std::string& raiz = p.TagEnvio;
  if (r.ModoEnvio == TmodoEnvio::meAutomatico || r.ModoEnvio == TmodoEnvio::meUnitario) {
    r.SetXmlEnvio("<" + P + raiz + p.NameSpace + ">" + p.Xml + "</" + P + raiz + ">");
    return;
  }
  r.SetXmlEnvio("<" + P + raiz + p.NameSpace + ">" + "<" + P + "LoteDps" + p.NameSpace2 + p.IdAttr + p.Versao + ">" +
                Elemento(T, "NumeroLote", r.Lote) + Prestador(T) +
                ElementoXml(T, "QuantidadeDps", std::to_string(Componente().NotasFiscais().Count())) +
                ElementoXml(T, "ListaDps", p.Xml) + "</" + P + "LoteDps>" + "</" + P + raiz + ">");
}

void TVozuNFSeProviderISSNetAPIPropria::TratarRetornoEmitir(TNFSeEmiteResponse& r) {
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarRetorno(r, doc);
  if (raiz == nullptr) return;
  // Both lists, and the alert list once.
  padraonacional_interno::LerMensagensL000(Filho(raiz, "ListaMensagemRetorno"), r, "MensagemRetorno");
  padraonacional_interno::LerMensagensL000(Filho(raiz, "ListaMensagemRetornoLote"), r, "MensagemRetorno");
  padraonacional_interno::LerAlertas(Filho(raiz, "ListaMensagemAlertaRetorno"), r, "MensagemRetorno");
  r.Data = DataHoraISO(raiz, "DataRecebimento");
  r.Protocolo = Texto(raiz, "Protocolo");
  r.Situacao = Texto(raiz, "status");
  if (r.ModoEnvio != TmodoEnvio::meLoteSincrono && r.ModoEnvio != TmodoEnvio::meUnitario) return;
  // A refusal comes without the list.
  if (Filho(raiz, "ListaNfse") == nullptr && r.Erros().Count() != 0) return;
  const auto comps = NotasDaLista(raiz, r);
  TNotasFiscais& notas = Componente().NotasFiscais();
  for (TVozuXmlNode* comp : comps) {
    TVozuXmlNode* nfse = Filho(comp, "NFSe");
    TVozuXmlNode* inf = Filho(nfse, "infNFSe");
    if (inf == nullptr) return;
    const TNotaLida n = LerInfNFSe(inf);
    TNotaFiscal* achada = !n.NumeroDps.empty() ? notas.FindByRps(n.NumeroDps) : notas.FindByNFSe(n.Numero);
    r.NumeroNota = n.Numero;
    r.CodigoVerificacao = n.Verificacao;
    r.Data = n.Processamento;
    GuardarNota(r, Resumo(n), achada, *nfse, NomeNota(inf, n.Numero));
  }
}

// ======== batch and DPS queries ========

void TVozuNFSeProviderISSNetAPIPropria::PrepararConsultaLoteRps(TNFSeConsultaLoteRpsResponse& r) {
  if (r.Protocolo.empty()) {
    AdicionarErro(r, "X101", "Número do Protocolo não informado.");
    return;
  }
  const TDocElement& el = GetConfigMsgDados().ConsultarLote;
  const TNFSeParamsResponse p = ParametrosDps(el, el, true);
  const std::string& P = p.Prefixo;
  std::string lote;
  if (GetConfigMsgDados().ConsultaLoteComNumeroLote) lote = Elemento(P, "NumeroLote", r.Lote);
  r.SetXmlEnvio("<" + P + el.ElementoDoc + p.NameSpace + ">" + Prestador(P) +
                Elemento(P, "Protocolo", r.Protocolo) + lote + "</" + P + el.ElementoDoc + ">");
}

bool TVozuNFSeProviderISSNetAPIPropria::LerNotaRetorno(TVozuXmlNode* ANFSe, TVozuXmlNode*,
                                                       TNFSeConsultaLoteRpsResponse& r) {
  TVozuXmlNode* inf = Filho(ANFSe, "infNFSe");
  if (inf == nullptr) return false;
  const TNotaLida n = LerInfNFSe(inf);
  TNotasFiscais& notas = Componente().NotasFiscais();
  TNotaFiscal* achada = !n.NumeroDps.empty() ? notas.FindByRps(n.NumeroDps) : notas.FindByNFSe(n.Numero);
  r.NumeroNota = n.Numero;
  r.CodigoVerificacao = n.Verificacao;
  r.Data = n.Processamento;
  r.NumeroRps = n.NumeroDps;
  r.SerieRps = n.SerieDps;
  GuardarNota(r, Resumo(n), achada, *ANFSe, NomeNota(inf, n.Numero));
  return true;
}

void TVozuNFSeProviderISSNetAPIPropria::TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& r) {
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarRetornoLote(r, doc);
  if (raiz == nullptr) return;
  ProcessarMensagemErros(raiz, r, "ListaMensagemRetorno", "MensagemRetorno");
  r.Situacao = Texto(raiz, "Situacao");
  for (TVozuXmlNode* comp : NotasDaLista(raiz, r)) {
    TVozuXmlNode* nfse = Filho(comp, "NFSe");
    if (nfse == nullptr || !LerNotaRetorno(nfse, comp, r)) {
      AdicionarErro(r, "X203", "Não foi retornado nenhuma NFSe.");
      return;
    }
    r.Situacao = "4";
  }
}

void TVozuNFSeProviderISSNetAPIPropria::PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& r) {
  if (r.NumRPS.empty()) {
    AdicionarErro(r, "X102", "Número do RPS/DPS não informado.");
    return;
  }
  const TDocElement& el = GetConfigMsgDados().ConsultarNFSeRps;
  const TNFSeParamsResponse p = ParametrosDps(el, el, true);
  const std::string& P = p.Prefixo;
  const std::string& T = p.Prefixo2;
  r.SetXmlEnvio("<" + P + el.ElementoDoc + p.NameSpace + ">" + "<" + P + "IdentificacaoDps>" +
                Elemento(T, "NumDPS", r.NumRPS) +
                Elemento(T, "SerieDPS", r.Serie) + "</" + P + "IdentificacaoDps>" +
                Prestador(P) + "</" + P + el.ElementoDoc + ">");
}

void TVozuNFSeProviderISSNetAPIPropria::TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& r) {
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarRetorno(r, doc);
  if (raiz == nullptr) return;
  ProcessarMensagemErros(raiz, r, "ListaMensagemRetorno", "MensagemRetorno");
  TVozuXmlNode* lista = Filho(raiz, "ListaNfse");
  TVozuXmlNode* comp = Filho(lista != nullptr ? lista : raiz, "CompNfse");
  TVozuXmlNode* nfse = Filho(comp, "NFSe");
  if (nfse == nullptr) {
    AdicionarErro(r, "X203", "Não foi retornado nenhuma NFSe.");
    return;
  }
  TVozuXmlNode* inf = Filho(nfse, "infNFSe");
  if (inf == nullptr) return;
  const TNotaLida n = LerInfNFSe(inf);
  r.NumeroNota = n.Numero;
  r.Data = n.Processamento;
  if (n.TemDps && !n.TemInfDps) return;
  TNotasFiscais& notas = Componente().NotasFiscais();
  TNotaFiscal* achada = !n.NumeroDps.empty() ? notas.FindByRps(n.NumeroDps) : notas.FindByNFSe(n.Numero);
  GuardarNota(r, {.NumeroNota = n.Numero, .NumeroRps = n.NumeroDps, .SerieRps = n.SerieDps}, achada, *comp,
              NomeNota(inf, n.Numero));
}

// ======== NFS-e queries ========

void TVozuNFSeProviderISSNetAPIPropria::PrepararConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& r) {
  const TDocElement& el = GetConfigMsgDados().ConsultarNFSePorFaixa;
  const TNFSeParamsResponse p = ParametrosDps(el, el, true);
  const std::string& P = p.Prefixo;
  const std::string& T = p.Prefixo2;
  const TInfConsultaNFSe& inf = r.InfConsultaNFSe();
  const std::string ini = fnd::OnlyNumber(inf.NumeroIniNFSe);
  const std::string fim = fnd::OnlyNumber(inf.NumeroFinNFSe);
  const std::string final =
      ini != fim || GetConfigGeral().FaixaComNumeroFinal ? ElementoXml(T, "NumeroNfseFinal", fim) : std::string();
  r.Metodo = TMetodo::tmConsultarNFSePorFaixa;
  r.SetXmlEnvio("<" + P + "ConsultarNfseFaixaEnvio" + p.NameSpace + ">" + Prestador(P) + "<" + P + "Faixa>" +
                ElementoXml(T, "NumeroNfseInicial", ini) + final + "</" + P + "Faixa>" +
                ElementoXml(P, "Pagina", std::to_string(inf.Pagina)) + "</" + P + "ConsultarNfseFaixaEnvio>");
}

std::string TVozuNFSeProviderISSNetAPIPropria::Filtros(const TInfConsultaNFSe& inf, const std::string& P,
                                                       bool APrestador) {
  std::string f;
  const std::string numero = fnd::OnlyNumber(inf.NumeroIniNFSe);
  if (!numero.empty()) f += ElementoXml(P, "NumeroNfse", numero);
  if (inf.DataInicial > 0 && inf.DataFinal > 0)
    f += ElementoXml(P, inf.tpPeriodo == TtpPeriodo::tpEmissao ? "PeriodoEmissao" : "PeriodoCompetencia",
                     ElementoXml(P, "DataInicial", Data(inf.DataInicial)) +
                         ElementoXml(P, "DataFinal", Data(inf.DataFinal)));
  if (APrestador && !inf.CNPJPrestador.empty())
    f += ElementoXml(P, "Prestador", MontarCPFCNPJ(inf.CNPJPrestador) + MontarIM(inf.IMPrestador));
  if (!inf.CNPJTomador.empty())
    f += ElementoXml(P, "Tomador", MontarCPFCNPJ(inf.CNPJTomador) + MontarIM(inf.IMTomador));
  if (!inf.CNPJInter.empty())
    f += ElementoXml(P, "Intermediario", MontarCPFCNPJ(inf.CNPJInter) + MontarIM(inf.IMInter));
  return f;
}

void TVozuNFSeProviderISSNetAPIPropria::PrepararConsultaNFSeServicoPrestado(TNFSeConsultaNFSeResponse& r) {
  const TDocElement& el = GetConfigMsgDados().ConsultarNFSeServicoPrestado;
  const TNFSeParamsResponse p = ParametrosDps(el, el, true);
  const std::string& P = p.Prefixo;
  const TInfConsultaNFSe& inf = r.InfConsultaNFSe();
  r.Metodo = TMetodo::tmConsultarNFSeServicoPrestado;
  r.SetXmlEnvio("<" + P + "ConsultarNfseServicoPrestadoEnvio" + p.NameSpace + ">" + Prestador(P) +
                Filtros(inf, P, false) + ElementoXml(P, "Pagina", std::to_string(inf.Pagina)) + "</" + P +
                "ConsultarNfseServicoPrestadoEnvio>");
}

void TVozuNFSeProviderISSNetAPIPropria::PrepararConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse& r) {
  const TDocElement& el = GetConfigMsgDados().ConsultarNFSeServicoTomado;
  const TNFSeParamsResponse p = ParametrosDps(el, el, true);
  const std::string& P = p.Prefixo;
  const TInfConsultaNFSe& inf = r.InfConsultaNFSe();
  r.Metodo = TMetodo::tmConsultarNFSeServicoTomado;
  r.SetXmlEnvio("<" + P + "ConsultarNfseServicoTomadoEnvio" + p.NameSpace + ">" + Prestador(P, "Consulente") +
                Filtros(inf, P, true) + ElementoXml(P, "Pagina", std::to_string(inf.Pagina)) + "</" + P +
                "ConsultarNfseServicoTomadoEnvio>");
}

bool TVozuNFSeProviderISSNetAPIPropria::LerNotaConsulta(TVozuXmlNode* ANFSe, TVozuXmlNode*,
                                                        TNFSeConsultaNFSeResponse& r) {
  TVozuXmlNode* inf = Filho(ANFSe, "infNFSe");
  if (inf == nullptr) return false;
  const TNotaLida n = LerInfNFSe(inf);
  if (n.TemDps && !n.TemInfDps) return false;
  TNotasFiscais& notas = Componente().NotasFiscais();
  // This note's own number, not the one the response holds from the note
  // before (which would take that note's place).
  TNotaFiscal* achada = !n.NumeroDps.empty() ? notas.FindByRps(n.NumeroDps) : notas.FindByNFSe(n.Numero);
  r.CodigoVerificacao = n.Verificacao;
  r.NumeroNota = n.Numero;
  r.NumeroRps = n.NumeroDps;
  r.SerieRps = n.SerieDps;
  GuardarNota(r, Resumo(n), achada, *ANFSe, NomeNota(inf, n.Numero));
  return true;
}

void TVozuNFSeProviderISSNetAPIPropria::LerListaConsulta(TNFSeConsultaNFSeResponse& r, bool ARaizComoLista) {
  LerConsultaEmLista(r, ARaizComoLista, "NFSe",
                     [&](TVozuXmlNode* nfse, TVozuXmlNode* comp) { return LerNotaConsulta(nfse, comp, r); });
}

void TVozuNFSeProviderISSNetAPIPropria::TratarRetornoConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& r) {
  LerListaConsulta(r, false);
}
void TVozuNFSeProviderISSNetAPIPropria::TratarRetornoConsultaNFSeServicoPrestado(TNFSeConsultaNFSeResponse& r) {
  LerListaConsulta(r, false);
}
void TVozuNFSeProviderISSNetAPIPropria::TratarRetornoConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse& r) {
  LerListaConsulta(r, true);
}

// ======== link query ========

void TVozuNFSeProviderISSNetAPIPropria::PrepararConsultaLinkNFSe(TNFSeConsultaLinkNFSeResponse& r) {
  const TInfConsultaLinkNFSe& inf = r.InfConsultaLinkNFSe();
  if (CNPJEmitente().empty()) return AdicionarErro(r, "X130", "Emitente.CNPJ não informado.");
  if (InscMunEmitente().empty()) return AdicionarErro(r, "X129", "Emitente.InscMun não informada.");
  if (inf.NumeroNFSe.empty()) {
    if (inf.NumeroRps == 0 && inf.Competencia == 0 && inf.DtEmissao == 0)
      return AdicionarErro(r, "X108", "Número da NFSe não informado.");
    if (inf.NumeroRps != 0 && inf.SerieRps.empty()) return AdicionarErro(r, "X103", "Série do Rps não informada.");
    if (inf.NumeroRps != 0 && inf.TipoRps.empty()) return AdicionarErro(r, "X104", "Tipo do Rps não informado.");
  }
  if (inf.Pagina == 0) return AdicionarErro(r, "X132", "Página de retorno da consulta não informada.");

  const TConfigMsgDados& md = GetConfigMsgDados();
  const std::string& xmlns = md.ConsultarLinkNFSe.NameSpace;
  const std::string ns = xmlns.empty()            ? std::string()
                         : !md.Prefixo.empty() ? " xmlns:" + md.Prefixo + "=\"" + xmlns + "\""
                                               : " xmlns=\"" + xmlns + "\"";
  std::string selecao;
  if (!inf.NumeroNFSe.empty()) {
    selecao = Elemento("", "NumeroNfse", inf.NumeroNFSe);
  } else if (inf.DtEmissao != 0) {
    selecao = ElementoXml("", "PeriodoEmissao",
                          ElementoXml("", "DataInicial", Data(inf.DtEmissao)) +
                              ElementoXml("", "DataFinal", Data(inf.DtEmissao)));
  } else if (inf.Competencia != 0) {
    int ano = 0, mes = 0, dia = 0;
    vero::rtl::DecodeDate(inf.Competencia, ano, mes, dia);
    const vero::rtl::TDateTime inicio = vero::rtl::EncodeDate(ano, mes, 1);
    vero::rtl::TDateTime fim = vero::rtl::EncodeDate(ano, mes, vero::rtl::DaysInAMonth(ano, mes));
    const vero::rtl::TDateTime hoje = vero::rtl::DateOf(Agora());
    if (hoje < fim) fim = hoje;
    selecao = ElementoXml("", "PeriodoCompetencia",
                       ElementoXml("", "DataInicial", Data(inicio)) + ElementoXml("", "DataFinal", Data(fim)));
  }
  r.SetXmlEnvio("<ConsultarUrlNfseEnvio" + ns + ">" + Prestador("") + selecao +
                ElementoXml("", "Pagina", std::to_string(inf.Pagina)) + "</ConsultarUrlNfseEnvio>");
}

void TVozuNFSeProviderISSNetAPIPropria::TratarRetornoConsultaLinkNFSe(TNFSeConsultaLinkNFSeResponse& r) {
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarRetorno(r, doc);
  if (raiz == nullptr) return;
  TVozuXmlNode* lista = Filho(raiz, "ListaLinks");
  r.Sucesso = lista != nullptr;
  if (lista == nullptr) {
    ProcessarMensagemErros(raiz, r, "ListaMensagemRetorno", "MensagemRetorno");
    return;
  }
  const auto links = lista->ChildNodes().FindAllLocal("Links");
  if (links.empty()) {
    AdicionarErro(r, "X203", "Não foi retornado nenhuma NFSe.");
    return;
  }
  for (TVozuXmlNode* l : links) {
    TVozuXmlNode* id = Filho(l, "IdentificacaoNfse");
    if (id == nullptr) return;
    // An entry without the DPS's identification has an empty number and
    // series.
    TVozuXmlNode* dps = Filho(l, "IdentificacaoDps");
    TNFSeResumoCollectionItem& resumo = *r.Resumos().New();
    resumo.NumeroNota = Texto(id, "nDFSe");
    resumo.NumeroRps = Texto(dps, "NumDPS");
    resumo.SerieRps = Texto(dps, "SerieDPS");
    resumo.Link = Texto(l, "UrlVisualizacaoNfse");
    resumo.UrlVerificaAutenticidade = Texto(l, "UrlVerificaAutenticidade");
    if (resumo.Link.empty()) continue;
    r.NumeroNota = resumo.NumeroNota;
    r.NumeroRps = resumo.NumeroRps;
    r.SerieRps = resumo.SerieRps;
    r.Link = resumo.Link;
  }
}

// ======== cancellation event ========

void TVozuNFSeProviderISSNetAPIPropria::PrepararEnviarEvento(TNFSeEnviarEventoResponse& r) {
  if (!VerificarChaveEvento(r)) return;
  TpedRegEvento& ped = r.InfEvento().pedRegEvento();
  ped.ID = padraonacional_interno::IdPedidoEvento(ped) + fnd::Poem_Zeros(ped.nPedRegEvento, 3);
  const std::string pedido = PedidoRegistroEvento(
      {}, ped.ID, CorpoPedidoEvento(ped, DataHoraEvento(ped), tpEventoToDesc(ped.tpEvento), ped.nPedRegEvento));
  GuardarPedidoEvento(r,
                      "<CancelarNfseEnvio xmlns=\"" + GetConfigMsgDados().EnviarEvento.NameSpace + "\">" + pedido +
                          "</CancelarNfseEnvio>",
                      ped.ID, true, true);
}

void TVozuNFSeProviderISSNetAPIPropria::TratarRetornoEnviarEvento(TNFSeEnviarEventoResponse& r) {
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarRetorno(r, doc);
  if (raiz == nullptr) return;
  ProcessarMensagemErros(raiz, r, "ListaMensagemRetorno", "MensagemRetorno");
  TVozuXmlNode* evento = Filho(raiz, "Evento");
  if (evento == nullptr) {
    AdicionarErro(r, "X211", "Não foi retornado nenhum Evento.");
    return;
  }
  TVozuXmlNode* inf = Filho(evento, "infEvento");
  if (inf == nullptr) return;
  r.IdEvento = fnd::OnlyNumber(Atributo(inf, "Id"));
  // The national event holds them in infEvento; the event itself is read
  // where it has them.
  TVozuXmlNode* origem = Filho(inf, "dhProc") != nullptr ? inf : evento;
  r.DataCanc = DataHoraISO(origem, "dhProc");
  r.NumeroNota = Texto(Filho(inf, "nDFe") != nullptr ? inf : evento, "nDFe");
  if (r.DataCanc > 0) {
    r.Sucesso = true;
    r.Situacao = "Cancelado";
    SalvarXmlGeral(r.IdEvento + "-procCancNFSe", raiz->OuterXml());
  } else {
    r.Sucesso = false;
    r.Situacao.clear();
  }
}

}  // namespace vero::documents::nfse
