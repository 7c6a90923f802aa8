#include "documents/nfse/providers/CTA/CTAProvider.h"

#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuDFeException.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "documents/core/xml/VozuXmlTexto.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/CTA/CTACodigos.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuBase64.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
namespace fnd = vero::foundation;
using TI = TTipoIni;
using G = TConfigGeral;
using WS = TConfigWebServices;
using A = TVozuNFSeXAutenticacao;
using S = TVozuNFSeXServicosDispobilizados;
using P = TVozuNFSeXParticularidades;
using leitura::Elemento;
using leitura::Filho;
using leitura::Texto;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "1"),  // meLoteAssincrono
    pv::Valor<G>(TI::Inteiro, Membro<&G::DetalharServico>(), "1"),
    pv::Valor<G>(TI::Inteiro, Membro<&G::ConsultarLoteAposEnvio>(), "0"),
    pv::Valor<G>(TI::Inteiro, Membro<&G::ConsultarNFSeAposCancelar>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerChaveAcesso>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarLoteAssincrono>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::CancelarNfse>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Particularidades, &P::PermiteMaisDeUmServico>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Particularidades, &P::PermiteTagOutrasInformacoes>(), "1"),
};
constexpr TDescricaoCampo<WS> kWebServices[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.00"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.00"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::NomeAtributoVersao>(), "versao"),
};

// An XML reply decoded whole; a "&" the decoding leaves bare (a link's)
// escaped again, or the reply would not parse.
constexpr TLimpeza kLimpeza[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::EntidadesXml},
    {TPassoLimpeza::RemoverDeclaracaoXML},
    {TPassoLimpeza::RemoverEspacosEntreTags},
    {TPassoLimpeza::LimparTextoRetorno},
};

constexpr auto Erro = &TVozuNFSeXProvider::AdicionarErro;

std::string Grupo(std::string_view nome, const std::string& xml) {
  return "<" + std::string(nome) + ">" + xml + "</" + std::string(nome) + ">";
}

std::string Link(const std::string& ALink) {
  return vero::rtl::StringReplace(ALink, "&amp;", "&", vero::rtl::rfReplaceAll);
}

// "DD/MM/YYYY" with the time read from characters 1-2, 4-5 and 7-8.
vero::rtl::TDateTime DataHoraCancelamento(const TVozuXmlNode* no) {
  const std::string data = Texto(no, "data_nfse");
  vero::rtl::TDateTime d = 0;
  if (data.size() != 10 || data[2] != '/' || data[5] != '/' ||
      !vero::rtl::TryEncodeDate(vero::rtl::StrToIntDef(data.substr(6, 4), 0),
                                vero::rtl::StrToIntDef(data.substr(3, 2), 0),
                                vero::rtl::StrToIntDef(data.substr(0, 2), 0), d))
    d = 0;
  const std::string hora = Texto(no, "hora_nfse");
  if (hora.size() >= 8) {
    const int h = vero::rtl::StrToIntDef(hora.substr(0, 2), 0);
    const int m = vero::rtl::StrToIntDef(hora.substr(3, 2), 0);
    const int s = vero::rtl::StrToIntDef(hora.substr(6, 2), 0);
    if (h < 24 && m < 60 && s < 60) d += vero::rtl::EncodeTime(h, m, s, 0);
  }
  return d;
}

}  // namespace

// ======== the client ========

std::string TVozuNFSeXWebserviceCTA200::RecepcionarLoteRps(const std::string&, const std::string& AMSG) {
  MensagemEnvio = AMSG;
  return Executar("", AMSG, {"Informacoes"}, {});
}

std::string TVozuNFSeXWebserviceCTA200::CancelarNFSe(const std::string&, const std::string& AMSG) {
  MensagemEnvio = AMSG;
  return Executar("", AMSG, {"GerarNfseResposta"}, {});
}

std::string TVozuNFSeXWebserviceCTA200::TratarXmlRetornado(const std::string& aXML) {
  if (aXML.find("</") != std::string::npos)
    return LimparRetorno(kLimpeza, aXML,
                         [this](const std::string& s) { return TVozuNFSeXWebserviceMulti2::TratarXmlRetornado(s); });
  // A bare error line: its text as text, whatever "&" or "<" it holds.
  return "<a><mensagem><codigo></codigo><Mensagem>" + fnd::EscaparTextoXml(fnd::ParseText(aXML)) +
         "</Mensagem><Correcao></Correcao></mensagem></a>";
}

std::string ChaveSegurancaLoteCTA(TDFeSSL& ASSL, const std::string& ACNPJ, const std::string& AChaveAcesso,
                                  const std::string& ADataHora) {
  const std::string hex = ASSL.CalcularHash(ACNPJ + AChaveAcesso + ADataHora, TSSLDgst::dgstSHA256);
  return fnd::EncodeBase64(vero::rtl::LowerCase(hex));
}

std::string ChaveSegurancaCancelamentoCTA(TDFeSSL& ASSL, const std::string& ACNPJ, const std::string& AChaveAcesso,
                                          const std::string& ADataHora) {
  return fnd::EncodeBase64(
      ASSL.CalcularHash(ACNPJ + AChaveAcesso + ADataHora, TSSLDgst::dgstSHA1, TSSLHashOutput::outBinary));
}

// ======== the provider ========

extern const TDefinicaoProvedor kDefinicaoCTA200{
    .Geral = kGeral,
    .WebServices = kWebServices,
    .Cliente = TTipoClienteNFSe::Multi2,
    .Escritor = "TNFSeW_CTA200",
    .Leitor = "TNFSeR_CTA200",
    .Tabelas = cta::kTabelas,
};

std::unique_ptr<TVozuNFSeXWebservice> TVozuNFSeProviderCTA200::CriarServiceClient(TMetodo AMetodo) {
  const std::string url = GetWebServiceURL(AMetodo);
  if (url.empty())
    throw EVozuDFeException(CreateTexto, GetConfigGeral().Ambiente == VozuDFeConversao::TVozuTipoAmbiente::taHomologacao
                                             ? err_sem_url_hom
                                             : err_sem_url_pro);
  return std::make_unique<TVozuNFSeXWebserviceCTA200>(&Componente(), AMetodo, url, MetodoHTTP);
}

TTipoTributacaoRPS TVozuNFSeProviderCTA200::StrToTipoTributacaoRPS(bool& Ok, const std::string& s) {
  const TTabelaCodigos& t = TabelaCodigos(TConversaoNFSe::TipoTributacaoRPS);
  for (size_t i = 0; i < t.Codigos.size(); ++i)
    if (vero::rtl::SameText(s, t.Codigos[i])) {
      Ok = true;
      return static_cast<TTipoTributacaoRPS>(t.Valores[i]);
    }
  Ok = false;
  return static_cast<TTipoTributacaoRPS>(t.Valores[0]);
}

std::string TVozuNFSeProviderCTA200::DefinirIDLote(const std::string& ALote) {
  const std::string& id = GetConfigGeral().NomeAtributoId;
  if (id.empty()) return {};
  return " " + id + "=\"" + fnd::EscaparTextoXml(ALote) + "\"";
}

std::string TVozuNFSeProviderCTA200::PrepararRpsParaLote(const std::string& AXml) {
  return "<Rps>" + fnd::SeparaDados(AXml, "Rps") + "</Rps>";
}

std::string TVozuNFSeProviderCTA200::PrefixoArquivo(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) {
  std::string prefixo;
  if (AServico == TServicoNFSe::Emitir) prefixo = AResposta.Lote;
  if (AServico == TServicoNFSe::CancelaNFSe)
    prefixo = static_cast<TNFSeCancelaNFSeResponse&>(AResposta).InfCancelamento().NumeroNFSe;
  // It names the saved files too.
  return NomeDeArquivoSeguro(prefixo) ? prefixo : std::string();
}

std::string TVozuNFSeProviderCTA200::DataHora() {
  const vero::rtl::TDateTime agora = Agora();
  return vero::rtl::FormatDateTime("yyyy-mm-dd", agora) + "T" + vero::rtl::FormatDateTime("hh:nn:ss", agora);
}

std::string TVozuNFSeProviderCTA200::Producao() {
  return GetConfigGeral().Ambiente == VozuDFeConversao::TVozuTipoAmbiente::taHomologacao ? "1" : "2";
}

void TVozuNFSeProviderCTA200::GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) {
  MetodoHTTP = "POST";
  const std::string dataHora = DataHora();
  const std::string chave = ChaveSegurancaLoteCTA(Componente().SSL(), CNPJEmitente(), Componente().Configuracoes().Geral().Emitente().WSChaveAcesso, dataHora);
  AParams.Versao = " versao=\"" + GetConfigWebServices().VersaoAtributo + "\"";
  const TNFSe& primeira = Componente().NotasFiscais().Items(0).NFSe();
  const std::string prestador =
      Elemento("DataEmissao", dataHora) + Elemento("Cnpj", CNPJEmitente()) +
      Elemento("InscricaoEstadual", primeira.Prestador.IdentificacaoPrestador.InscricaoEstadual) +
      Elemento("InscricaoMunicipal", InscMunEmitente()) +
      Elemento("OptanteSimplesNacional", SimNaoToStr(primeira.OptanteSimplesNacional)) +
      Elemento("IncentivoFiscalImunidade", SimNaoToStr(primeira.IncentivadorCultural));
  AResposta.SetXmlEnvio(fnd::InserirDeclaracaoXMLSeNecessario(
      "<RpsNfse" + AParams.Versao + AParams.IdAttr + ">" + Elemento("ChaveSeguranca", chave) +
      Elemento("Producao", Producao()) + Grupo("Prestador", prestador) + Grupo("ListaRps", AParams.Xml) +
      "</RpsNfse>"));
}

void TVozuNFSeProviderCTA200::PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  const TInfCancelamento& inf = AResposta.InfCancelamento();
  if (inf.NumeroNFSe.empty()) return Erro(AResposta, "X108", "Número da NFSe não informado.");
  if (inf.MotCancelamento.empty()) return Erro(AResposta, "X110", "Motivo do Cancelamento não informado.");
  const std::string dataHora = DataHora();
  const std::string chave = ChaveSegurancaCancelamentoCTA(
      Componente().SSL(), CNPJEmitente(), Componente().Configuracoes().Geral().Emitente().WSChaveAcesso, dataHora);
  const TConfigWebServices& ws = GetConfigWebServices();
  AResposta.SetXmlEnvio(
      "<CancelaNfse " + ws.NomeAtributoVersao + "=\"" + fnd::EscaparTextoXml(ws.VersaoDados) + "\" Id=\"" +
      fnd::EscaparTextoXml(inf.NumeroNFSe) + "\">" + Elemento("ChaveSeguranca", chave) +
      Elemento("Producao", Producao()) +
      Grupo("Prestador", Elemento("DataEmissao", dataHora) + Elemento("Cnpj", CNPJEmitente())) +
      Grupo("Nfse", Grupo("IdentificacaoNfse", Elemento("Numero", inf.NumeroNFSe) +
                                                   Elemento("Justificativa", inf.MotCancelamento))) +
      "</CancelaNfse>");
}

void TVozuNFSeProviderCTA200::ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta,
                                                     const std::string& ALista, const std::string& AMensagem) {
  if (ARaiz == nullptr) return;
  TVozuXmlNode* lista = Filho(ARaiz, ALista);
  if (lista == nullptr) lista = Filho(ARaiz, "Rps");
  if (lista == nullptr) lista = ARaiz;
  std::vector<TVozuXmlNode*> itens = lista->ChildNodes().FindAllLocal(AMensagem);
  if (itens.empty()) itens = lista->ChildNodes().FindAllLocal("ListadeErros");
  for (const TVozuXmlNode* item : itens) {
    const std::string texto = vero::rtl::Trim(item->Content());
    if (!texto.empty()) Erro(AResposta, "", texto);
  }
}

void TVozuNFSeProviderCTA200::CarregarNota(const std::string& ARps, const std::string& ANumero,
                                           const std::string& AXml) {
  TNotasFiscais& notas = Componente().NotasFiscais();
  // Neither number: a note of its own, not the first one lacking a number.
  TNotaFiscal* achada = !ARps.empty()      ? notas.FindByRps(ARps)
                        : !ANumero.empty() ? notas.FindByNFSe(ANumero)
                                           : nullptr;
  TNotaFiscal& nota = CarregarXmlNfse(achada, AXml);
  const std::string nome = fnd::OnlyNumber(ANumero);
  if (!nome.empty()) SalvarXmlNfse(nota, nome);
}

void TVozuNFSeProviderCTA200::TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) {
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
  if (raiz == nullptr) return;
  ProcessarMensagemErros(raiz, AResposta, "a", "mensagem");
  const std::vector<TVozuXmlNode*> notas = raiz->ChildNodes().FindAllLocal("Nfse");
  if (notas.empty() && AResposta.Erros().Count() == 0)
    return Erro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
  for (const TVozuXmlNode* nfse : notas) {
    const std::string rps = Texto(Filho(nfse, "IdentificacaoRps"), "Numero");
    AResposta.NumeroNota = Texto(nfse, "NumeroNFSe");
    AResposta.Data = leitura::DataHora(nfse, "DataEmissaoNFSe");
    AResposta.Link = Link(Texto(nfse, "LinkNFSe"));
    AResposta.CodigoVerificacao = Texto(nfse, "CodigoVerificacao");
    TNFSeResumoCollectionItem& resumo = *AResposta.Resumos().New();
    resumo.NumeroNota = AResposta.NumeroNota;
    resumo.Data = AResposta.Data;
    resumo.Link = AResposta.Link;
    resumo.CodigoVerificacao = AResposta.CodigoVerificacao;
    CarregarNota(rps, AResposta.NumeroNota, nfse->OuterXml());
  }
  const TVozuXmlNode* rps = Filho(raiz, "Rps");
  if (AResposta.Erros().Count() > 0 && rps != nullptr) {
    AResposta.NumeroRps = Texto(rps, "NumeroRPS");
    AResposta.DescSituacao = Texto(rps, "EstadoDoRPS");
    TNFSeResumoCollectionItem& resumo = *AResposta.Resumos().New();
    resumo.NumeroRps = AResposta.NumeroRps;
    resumo.DescSituacao = AResposta.DescSituacao;
  }
}

void TVozuNFSeProviderCTA200::TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  const bool comNotas = AResposta.XmlRetorno().find("<nfse>") != std::string::npos;
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
  if (raiz == nullptr) return;
  ProcessarMensagemErros(raiz, AResposta, "a", "mensagem");
  const auto ler = [&](const TVozuXmlNode* no) {
    AResposta.NumeroNota = Texto(no, "numero_nfse");
    AResposta.SerieNota = Texto(no, "serie_nfse");
    AResposta.Data = DataHoraCancelamento(no);
    AResposta.Link = Link(Texto(no, "link_nfse"));
    AResposta.Protocolo = Texto(no, "cod_verificador_autenticidade");
    AResposta.Situacao = Texto(no, "situacao_codigo_nfse");
    AResposta.DescSituacao = Texto(no, "situacao_descricao_nfse");
    TNFSeResumoCollectionItem& resumo = *AResposta.Resumos().New();
    resumo.NumeroNota = AResposta.NumeroNota;
    resumo.SerieNota = AResposta.SerieNota;
    resumo.Data = AResposta.Data;
    resumo.Link = AResposta.Link;
    resumo.Protocolo = AResposta.Protocolo;
    resumo.Situacao = AResposta.Situacao;
    resumo.DescSituacao = AResposta.DescSituacao;
  };
  if (!comNotas) return ler(raiz);
  const std::vector<TVozuXmlNode*> notas = raiz->ChildNodes().FindAllLocal("nfse");
  if (notas.empty() && AResposta.Erros().Count() == 0)
    return Erro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
  for (const TVozuXmlNode* nfse : notas) {
    // An item without its "nf" reads empty.
    ler(Filho(nfse, "nf"));
    CarregarNota(Texto(Filho(nfse, "rps"), "nro_recibo_provisorio"), AResposta.NumeroNota, nfse->OuterXml());
  }
}

}  // namespace vero::documents::nfse
