#include "documents/nfse/providers/ISSSaoPaulo/ISSSaoPauloProvider.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
namespace fnd = vero::foundation;
using TI = TTipoIni;
using G = TConfigGeral;
using S = TVozuNFSeXServicosDispobilizados;
using M = TConfigMsgDados;
using D = TDocElement;
using AS = TConfigAssinar;
using conv::TMetodo;
using leitura::DataHora;
using leitura::Elemento;
using leitura::Filho;
using leitura::Texto;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Texto, Membro<&G::NomeAtributoId>(), ""),
    pv::Valor<G>(TI::Texto, Membro<&G::QuebradeLinha>(), "|"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "1"),  // meLoteAssincrono
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarLoteAssincrono>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarLoteSincrono>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarUnitario>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::TestarEnvio>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarSituacao>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarLote>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarRps>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarNfse>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarServicoPrestado>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarServicoTomado>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::CancelarNfse>(), "1"),
};

constexpr TDescricaoCampo<M> kMsgDados[] = {
    pv::Valor<M>(TI::Texto, Aninhado<&M::LoteRps, &D::ElementoInf>(), "RPS"),
    pv::Valor<M>(TI::Texto, Aninhado<&M::LoteRps, &D::ElementoDoc>(), "PedidoEnvioLoteRPS"),
    pv::Valor<M>(TI::Texto, Aninhado<&M::LoteRpsSincrono, &D::ElementoInf>(), "RPS"),
    pv::Valor<M>(TI::Texto, Aninhado<&M::LoteRpsSincrono, &D::ElementoDoc>(), "PedidoEnvioLoteRPS"),
    pv::Valor<M>(TI::Texto, Aninhado<&M::GerarNFSe, &D::ElementoInf>(), ""),
    pv::Valor<M>(TI::Texto, Aninhado<&M::GerarNFSe, &D::ElementoDoc>(), "PedidoEnvioRPS"),
    pv::Valor<M>(TI::Texto, Aninhado<&M::ConsultarSituacao, &D::ElementoInf>(), ""),
    pv::Valor<M>(TI::Texto, Aninhado<&M::ConsultarSituacao, &D::ElementoDoc>(), "PedidoInformacoesLote"),
    pv::Valor<M>(TI::Texto, Aninhado<&M::ConsultarLote, &D::ElementoInf>(), ""),
    pv::Valor<M>(TI::Texto, Aninhado<&M::ConsultarLote, &D::ElementoDoc>(), "PedidoConsultaLote"),
    pv::Valor<M>(TI::Texto, Aninhado<&M::ConsultarNFSeRps, &D::ElementoInf>(), ""),
    pv::Valor<M>(TI::Texto, Aninhado<&M::ConsultarNFSeRps, &D::ElementoDoc>(), "PedidoConsultaNFe"),
    pv::Valor<M>(TI::Texto, Aninhado<&M::ConsultarNFSe, &D::ElementoInf>(), ""),
    pv::Valor<M>(TI::Texto, Aninhado<&M::ConsultarNFSe, &D::ElementoDoc>(), "PedidoConsultaNFe"),
    pv::Valor<M>(TI::Texto, Aninhado<&M::ConsultarNFSeServicoPrestado, &D::ElementoInf>(), ""),
    pv::Valor<M>(TI::Texto, Aninhado<&M::ConsultarNFSeServicoPrestado, &D::ElementoDoc>(), "PedidoConsultaNFePeriodo"),
    pv::Valor<M>(TI::Texto, Aninhado<&M::ConsultarNFSeServicoTomado, &D::ElementoInf>(), ""),
    pv::Valor<M>(TI::Texto, Aninhado<&M::ConsultarNFSeServicoTomado, &D::ElementoDoc>(), "PedidoConsultaNFePeriodo"),
    pv::Valor<M>(TI::Texto, Aninhado<&M::CancelarNFSe, &D::ElementoInf>(), ""),
    pv::Valor<M>(TI::Texto, Aninhado<&M::CancelarNFSe, &D::ElementoDoc>(), "PedidoCancelamentoNFe"),
    pv::Valor<M>(TI::Inteiro, Membro<&M::NameSpaceRpsNoLote>(), "1"),
    pv::Valor<M>(TI::Inteiro, Membro<&M::ConsultaLoteComNumeroLote>(), "1"),
};

constexpr TDescricaoCampo<AS> kAssinar[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::LoteRps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::LoteGerarNFSe>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::ConsultarSituacao>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::ConsultarLote>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::ConsultarNFSeRps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::ConsultarNFSe>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::ConsultarNFSeServicoPrestado>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::ConsultarNFSeServicoTomado>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::CancelarNFSe>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::AtributoIdDoProvedor>(), "0"),
};

// "<nfe:<Op>Request>" with the schema version and the message escaped, the
// action the namespace + the row's path, the answer in "RetornoXML".
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view acao, std::string_view resposta) {
  return {.Metodo = m, .Operacao = operacao, .Sufixo = "Request", .Prefixo = "nfe",
          .NameSpace = TLocalNameSpace::NoEnvelope, .ArgCabecalho = "nfe:VersaoSchema",
          .ArgMensagem = "nfe:MensagemXML", .Forma = TFormaMensagem::Escapada, .Acao = TFormaAcao::Modelo,
          .TextoAcao = acao, .Resposta1 = "RetornoXML", .Resposta2 = resposta,
          .FormaCabecalho = TFormaCabecalho::Inline};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar, "EnvioLoteRPS", "{NameSpace}/ws/envioLoteRPS", "RetornoEnvioLoteRPS"),
    Op(TMetodo::tmRecepcionarSincrono, "EnvioLoteRPS", "{NameSpace}/ws/envioLoteRPS", "RetornoEnvioLoteRPS"),
    Op(TMetodo::tmTeste, "TesteEnvioLoteRPS", "{NameSpace}/ws/testeenvio", "RetornoEnvioLoteRPS"),
    Op(TMetodo::tmGerar, "EnvioRPS", "{NameSpace}/ws/envioRPS", "RetornoEnvioRPS"),
    Op(TMetodo::tmConsultarSituacao, "ConsultaInformacoesLote", "{NameSpace}/ws/consultaInformacoesLote",
       "RetornoInformacoesLote"),
    Op(TMetodo::tmConsultarLote, "ConsultaLote", "{NameSpace}/ws/consultaLote", "RetornoConsulta"),
    Op(TMetodo::tmConsultarNFSePorRps, "ConsultaNFe", "{NameSpace}/ws/consultaNFe", "RetornoConsulta"),
    Op(TMetodo::tmConsultarNFSe, "ConsultaNFe", "{NameSpace}/ws/consultaNFe", "RetornoConsulta"),
    Op(TMetodo::tmConsultarNFSeServicoPrestado, "ConsultaNFeEmitidas", "{NameSpace}/ws/consultaNFeEmitidas",
       "RetornoConsulta"),
    Op(TMetodo::tmConsultarNFSeServicoTomado, "ConsultaNFeRecebidas", "{NameSpace}/ws/consultaNFeRecebidas",
       "RetornoConsulta"),
    Op(TMetodo::tmCancelarNFSe, "CancelamentoNFe", "{NameSpace}/ws/cancelamentoNFe", "RetornoCancelamentoNFe"),
};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceISSSaoPaulo,
    .NameSpaceHomologacao = kNameSpaceISSSaoPaulo,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpezaPadrao,
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve100, TVersaoNFSe::ve200};

void Erro(TNFSeWebserviceResponse& r, std::string_view codigo, std::string_view texto) {
  TNFSeEventoCollectionItem& e = *r.Erros().New();
  e.Codigo = std::string(codigo);
  e.Descricao = std::string(texto);
}

// The value to the cent, its digits only (sign and separators dropped).
std::string DigitosDoValor(double v) { return std::to_string(std::llround(std::fabs(v) * 100)); }

// Two decimals with "." and the first ".00" cut: 150 as 150, 150.5 as 150.50.
std::string TotalDoLote(double v) {
  const long long centavos = std::llround(std::fabs(v) * 100);
  std::string t = (v < 0 && centavos != 0 ? "-" : "") + std::to_string(centavos / 100) + "." +
                  (centavos % 100 < 10 ? "0" : "") + std::to_string(centavos % 100);
  const size_t zeros = t.find(".00");
  if (zeros != std::string::npos) t.erase(zeros, 3);
  return t;
}

// "3" without digits, "1" up to 11, "2" up to 14, "" beyond.
std::string Indicador(const std::string& digitos) {
  if (digitos.empty()) return "3";
  if (digitos.size() <= 11) return "1";
  if (digitos.size() <= 14) return "2";
  return "";
}

std::string Retido(TnfseIssRetido r) {
  if (r == TnfseIssRetido::stRetencao) return "S";
  if (r == TnfseIssRetido::stNormal) return "N";
  return "";
}

// The answer's header: its verdict (an answer may say false and list no
// error) and the batch it tells of.
void LerCabecalho(TNFSeWebserviceResponse& r, const TVozuXmlNode* cabecalho) {
  if (cabecalho == nullptr) return;
  r.Situacao = Texto(cabecalho, "Sucesso");
  if (Filho(cabecalho, "Sucesso") != nullptr) r.Sucesso = r.Sucesso && r.Situacao == "true";
  if (const TVozuXmlNode* info = Filho(cabecalho, "InformacoesLote")) {
    r.Lote = Texto(info, "NumeroLote");
    r.Data = DataHora(info, "DataEnvioLote");
  }
}

// 14 digits a CNPJ element, any other count a CPF one.
std::string Remetente(const std::string& documento) {
  const std::string d = fnd::OnlyNumber(documento);
  return d.size() == 14 ? "<CNPJ>" + d + "</CNPJ>" : "<CPF>" + d + "</CPF>";
}

}  // namespace

std::string TextoAssinaturaRpsISSSaoPaulo(IVozuNFSeXProvider& AProvedor, const TNFSe& n, bool AVersao2) {
  const TValores& v = n.Servico.Valores;
  std::string t = fnd::Poem_Zeros(n.Prestador.IdentificacaoPrestador.InscricaoMunicipal, AVersao2 ? 12 : 8);
  t += fnd::PadRight(n.IdentificacaoRps.Serie, 5);
  t += fnd::Poem_Zeros(n.IdentificacaoRps.Numero, 12);
  t += vero::rtl::FormatDateTime("yyyymmdd", n.DataEmissao);
  t += AProvedor.TipoTributacaoRPSToStr(n.TipoTributacaoRPS);
  t += n.SituacaoNfse == TStatusNFSe::snNormal ? "N" : "C";
  t += Retido(v.IssRetido);
  const double servicos =
      !AVersao2 ? v.ValorServicos : (v.ValorInicialCobrado > 0 ? v.ValorInicialCobrado : v.ValorFinalCobrado);
  t += fnd::Poem_Zeros(DigitosDoValor(servicos), 15);
  t += fnd::Poem_Zeros(DigitosDoValor(v.ValorDeducoes), 15);
  t += fnd::Poem_Zeros(fnd::OnlyNumber(n.Servico.ItemListaServico), 5);
  const std::string tomador = fnd::OnlyNumber(n.Tomador.IdentificacaoTomador.CNPJCPF);
  t += Indicador(tomador) + fnd::Poem_Zeros(tomador, 14);
  const TIdentificacao& i = n.Intermediario.IdentificacaoIntermediario;
  const std::string inter = fnd::OnlyNumber(i.CNPJCPF);
  const bool temIntermediario = AVersao2 ? !inter.empty() : Indicador(inter) != "3";
  if (temIntermediario) {
    t += Indicador(inter) + fnd::Poem_Zeros(inter, 14) + Retido(n.Intermediario.IssRetido);
    if (AVersao2) t += vero::rtl::Trim(i.NIF);
  }
  return t;
}

std::string TextoAssinaturaCancelamentoISSSaoPaulo(const std::string& AInscricao, const std::string& ANumeroNFSe) {
  return fnd::Poem_Zeros(fnd::OnlyNumber(AInscricao), 8) + fnd::Poem_Zeros(fnd::OnlyNumber(ANumeroNFSe), 12);
}

std::string AssinarTextoISSSaoPaulo(TDFeSSL& ASSL, const std::string& ATexto) {
  return ASSL.CalcularHash(ATexto, TSSLDgst::dgstSHA1, TSSLHashOutput::outBase64, true);
}

std::vector<std::string> AssinarTextosISSSaoPaulo(TDFeSSL& ASSL, const std::vector<std::string>& ATextos) {
  return ASSL.CalcularHashes(ATextos, TSSLDgst::dgstSHA1, TSSLHashOutput::outBase64, true);
}

extern const TDefinicaoProvedor kDefinicaoISSSaoPaulo{
    .Geral = kGeral,
    .MsgDados = kMsgDados,
    .Assinar = kAssinar,
    .DefinirNameSpace = true,
    .NameSpaceMensagens = kNameSpaceISSSaoPaulo,
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_ISSSaoPaulo",
    .Leitor = "TNFSeR_ISSSaoPaulo",
};

void TVozuNFSeProviderISSSaoPaulo::AjustarConfiguracao() { DefinirVersao(GetConfigGeral().Versao); }

void TVozuNFSeProviderISSSaoPaulo::DefinirVersao(TVersaoNFSe AVersao) {
  if (AVersao == TVersaoNFSe::ve200) {
    fVersaoSchema = "2";
    GetConfigGeral().Particularidades.AtendeReformaTributaria = true;
  } else {
    fVersaoSchema = "1";
  }
  GetConfigMsgDados().Cabecalho = fVersaoSchema;
  TConfigSchemas& s = GetConfigSchemas();
  const auto nome = [this](std::string_view base) { return std::string(base) + fVersaoSchema + ".xsd"; };
  s.Recepcionar = s.RecepcionarSincrono = s.Teste = nome("PedidoEnvioLoteRPS_v0");
  s.GerarNFSe = nome("PedidoEnvioRPS_v0");
  s.ConsultarSituacao = nome("PedidoInformacoesLote_v0");
  s.ConsultarLote = nome("PedidoConsultaLote_v0");
  s.ConsultarNFSeRps = s.ConsultarNFSe = nome("PedidoConsultaNFe_v0");
  s.ConsultarNFSeServicoPrestado = s.ConsultarNFSeServicoTomado = nome("PedidoConsultaNFePeriodo_v0");
  s.CancelarNFSe = nome("PedidoCancelamentoNFe_v0");
}

std::unique_ptr<TVozuNFSeXWebservice> TVozuNFSeProviderISSSaoPaulo::CriarServiceClient(TMetodo AMetodo) {
  const bool producao = GetConfigGeral().Ambiente == VozuDFeConversao::TVozuTipoAmbiente::taProducao;
  // Version 2 has one production address of its own.
  const std::string url =
      fVersaoSchema == "2" && producao ? std::string(kEnderecoProducaoISSSaoPaulo2) : GetWebServiceURL(AMetodo);
  if (url.empty())
    throw EVozuDFeException(producao ? err_sem_url_pro : err_sem_url_hom);
  return std::make_unique<TVozuNFSeXWebserviceTabela<TVozuNFSeXWebserviceSoap11>>(kCliente, &Componente(), AMetodo,
                                                                                    url, "POST", "text/xml");
}

std::string TVozuNFSeProviderISSSaoPaulo::DescricaoSituacaoLote(const std::string& ASucesso) {
  return ASucesso == "false" ? "Lote Processado com Erro" : "Lote Processado com Sucesso";
}

std::string TVozuNFSeProviderISSSaoPaulo::DeclaracaoDe(const TDocElement& AElemento) {
  return AElemento.NameSpace.empty() ? std::string() : " xmlns=\"" + AElemento.NameSpace + "\"";
}

std::string TVozuNFSeProviderISSSaoPaulo::Cabecalho(const std::string& AConteudo) {
  return "<Cabecalho xmlns=\"\" Versao=\"" + fVersaoSchema + "\"><CPFCNPJRemetente>" + Remetente(CNPJEmitente()) +
         "</CPFCNPJRemetente>" + AConteudo + "</Cabecalho>";
}

std::string TVozuNFSeProviderISSSaoPaulo::PrepararRpsParaLote(const std::string& AXml) {
  return "<RPS xmlns=\"\">" + fnd::SeparaDados(fnd::ChangeLineBreak(fnd::ConverteXMLtoUTF8(AXml), ""), "RPS") +
         "</RPS>";
}

void TVozuNFSeProviderISSSaoPaulo::PrepararEmitir(TNFSeEmiteResponse& AResposta) {
  TNotasFiscais& notas = Componente().NotasFiscais();
  const int n = notas.Count();
  if (n == 0) Erro(AResposta, "X002", "Nenhum RPS adicionado ao componente.");
  if (n > AResposta.MaxRps)
    Erro(AResposta, "X003",
         "Conjunto de RPS transmitidos (máximo de " + std::to_string(AResposta.MaxRps) + " RPS)" +
             " excedido. Quantidade atual: " + std::to_string(n));
  if (AResposta.Erros().Count() > 0) return;

  const bool v2 = fVersaoSchema == "2";
  vero::rtl::TDateTime inicio = 0, fim = 0;
  double servicos = 0, deducoes = 0;
  // The RPS signatures are signed together: most of a batch's time.
  std::vector<std::string> textos;
  textos.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) textos.push_back(TextoAssinaturaRpsISSSaoPaulo(*this, notas.Items(i).NFSe(), v2));
  const std::vector<std::string> assinaturas = AssinarTextosISSSaoPaulo(Componente().SSL(), textos);
  for (int i = 0; i < n; ++i) {
    TNFSe& nfse = notas.Items(i).NFSe();
    nfse.Assinatura = assinaturas[static_cast<size_t>(i)];
    if (i == 0 || nfse.DataEmissao < inicio) inicio = nfse.DataEmissao;
    if (i == 0 || nfse.DataEmissao > fim) fim = nfse.DataEmissao;
    servicos += nfse.Servico.Valores.ValorServicos;
    deducoes += nfse.Servico.Valores.ValorDeducoes;
  }
  const bool transacao = notas.Items(0).NFSe().Transacao == TnfseSimNao::snSim;
  const TConfigAssinar& assinar = GetConfigAssinar();
  const std::string lista = fnd::ChangeLineBreak(ListaRps(AResposta, assinar.Rps || assinar.RpsGerarNFSe), "");
  if (AResposta.Erros().Count() > 0) return;

  const TConfigMsgDados& md = GetConfigMsgDados();
  if (AResposta.ModoEnvio == TmodoEnvio::meUnitario) {
    AResposta.SetXmlEnvio("<PedidoEnvioRPS" + DeclaracaoDe(md.GerarNFSe) + ">" + Cabecalho("") + lista +
                          "</PedidoEnvioRPS>");
    return;
  }
  std::string cabecalho = "<transacao>" + std::string(transacao ? "true" : "false") + "</transacao>" +
                          "<dtInicio>" + vero::rtl::FormatDateTime("yyyy-mm-dd", inicio) + "</dtInicio>" +
                          "<dtFim>" + vero::rtl::FormatDateTime("yyyy-mm-dd", fim) + "</dtFim>" + "<QtdRPS>" +
                          std::to_string(n) + "</QtdRPS>";
  if (!v2)
    cabecalho += "<ValorTotalServicos>" + TotalDoLote(servicos) + "</ValorTotalServicos>" + "<ValorTotalDeducoes>" +
                 TotalDoLote(deducoes) + "</ValorTotalDeducoes>";
  AResposta.SetXmlEnvio("<PedidoEnvioLoteRPS" + DeclaracaoDe(md.LoteRps) + ">" + Cabecalho(cabecalho) + lista +
                        "</PedidoEnvioLoteRPS>");
}

void TVozuNFSeProviderISSSaoPaulo::ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta,
                                                          const std::string&, const std::string& AMensagem) {
  if (ARaiz == nullptr) return;
  const auto correcao = [](const TVozuXmlNode* item) {
    const TVozuXmlNode* chave = Filho(item, "ChaveRPS");
    return chave == nullptr ? std::string()
                            : "Numero/Série Rps: " + Texto(chave, "NumeroRPS") + "/" + Texto(chave, "SerieRPS");
  };
  for (const TVozuXmlNode* item : ARaiz->ChildNodes().FindAllLocal(AMensagem)) {
    TNFSeEventoCollectionItem& e = *AResposta.Erros().New();
    e.Codigo = Texto(item, "Codigo");
    e.Descricao = Texto(item, "Descricao");
    e.Correcao = correcao(item);
  }
  for (const TVozuXmlNode* item : ARaiz->ChildNodes().FindAllLocal("Alerta")) {
    const std::string descricao = Texto(item, "Descricao");
    if (descricao.empty()) continue;
    TNFSeEventoCollectionItem& a = *AResposta.Alertas().New();
    a.Codigo = Texto(item, "Codigo");
    a.Descricao = descricao;
    a.Correcao = correcao(item);
  }
}

template <typename F>
void TVozuNFSeProviderISSSaoPaulo::LerRetorno(TNFSeWebserviceResponse& AResposta, F ALer) {
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
  if (raiz == nullptr) return;
  ProcessarMensagemErros(raiz, AResposta, "", "Erro");
  AResposta.Sucesso = AResposta.Erros().Count() == 0;
  ALer(raiz);
}

void TVozuNFSeProviderISSSaoPaulo::TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) {
  LerRetorno(AResposta, [&](TVozuXmlNode* raiz) {
    LerCabecalho(AResposta, Filho(raiz, "Cabecalho"));
    // One key pair per note of the batch; the record's own fields tell of
    // the first.
    const std::vector<TVozuXmlNode*> chaves = raiz->ChildNodes().FindAllLocal("ChaveNFeRPS");
    for (size_t i = 0; i < chaves.size(); ++i) {
      const TVozuXmlNode* rps = Filho(chaves[i], "ChaveRPS");
      const TVozuXmlNode* nfe = Filho(chaves[i], "ChaveNFe");
      TNFSeResumoCollectionItem& r = *AResposta.Resumos().New();
      r.NumeroNota = Texto(nfe, "NumeroNFe");
      r.CodigoVerificacao = Texto(nfe, "CodigoVerificacao");
      r.NumeroRps = Texto(rps, "NumeroRPS");
      r.SerieRps = Texto(rps, "SerieRPS");
      if (i > 0) continue;
      if (rps != nullptr) {
        AResposta.SerieRps = r.SerieRps;
        AResposta.NumeroRps = r.NumeroRps;
      }
      if (nfe != nullptr) {
        AResposta.NumeroNota = r.NumeroNota;
        AResposta.CodigoVerificacao = r.CodigoVerificacao;
        AResposta.ChaveNotaNacional = Texto(nfe, "ChaveNotaNacional");
      }
    }
  });
}

void TVozuNFSeProviderISSSaoPaulo::PrepararConsultaSituacao(TNFSeConsultaSituacaoResponse& AResposta) {
  if (AResposta.Lote.empty()) {
    Erro(AResposta, "X111", "Número do Lote não informado.");
    return;
  }
  AResposta.SetXmlEnvio("<PedidoInformacoesLote" + DeclaracaoDe(GetConfigMsgDados().ConsultarSituacao) + ">" +
                        Cabecalho(Elemento("NumeroLote", AResposta.Lote) +
                                  Elemento("InscricaoPrestador", fnd::OnlyNumber(InscMunEmitente()))) +
                        "</PedidoInformacoesLote>");
}

void TVozuNFSeProviderISSSaoPaulo::TratarRetornoConsultaSituacao(TNFSeConsultaSituacaoResponse& AResposta) {
  LerRetorno(AResposta, [&](TVozuXmlNode* raiz) {
    const TVozuXmlNode* cabecalho = Filho(raiz, "Cabecalho");
    if (cabecalho == nullptr) return;
    LerCabecalho(AResposta, cabecalho);
    AResposta.DescSituacao = DescricaoSituacaoLote(AResposta.Situacao);
  });
}

void TVozuNFSeProviderISSSaoPaulo::PrepararConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) {
  if (AResposta.Lote.empty()) {
    Erro(AResposta, "X111", "Número do Lote não informado.");
    return;
  }
  AResposta.SetXmlEnvio("<PedidoConsultaLote" + DeclaracaoDe(GetConfigMsgDados().ConsultarLote) + ">" +
                        Cabecalho(Elemento("NumeroLote", AResposta.Lote)) + "</PedidoConsultaLote>");
}

template <typename R>
void TVozuNFSeProviderISSSaoPaulo::LerNotas(R& AResposta) {
  LerRetorno(AResposta, [&](TVozuXmlNode* raiz) {
    LerCabecalho(AResposta, Filho(raiz, "Cabecalho"));
    const std::vector<TVozuXmlNode*> notas = raiz->ChildNodes().FindAllLocal("NFe");
    if (notas.empty()) {
      Erro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
      return;
    }
    TNotasFiscais& lista = Componente().NotasFiscais();
    for (size_t i = 0; i < notas.size(); ++i) {
      const TVozuXmlNode* nfe = notas[i];
      const TVozuXmlNode* chaveRps = Filho(nfe, "ChaveRPS");
      const TVozuXmlNode* chaveNFe = Filho(nfe, "ChaveNFe");
      const std::string rps = Texto(chaveRps, "NumeroRPS");
      const std::string numero = Texto(chaveNFe, "NumeroNFe");
      TNotaFiscal* nota = numero.empty() ? nullptr : lista.FindByNFSe(numero);
      if (nota == nullptr && !rps.empty()) nota = lista.FindByRps(rps);
      TNotaFiscal& carregada = CarregarXmlNfse(nota, *nfe);
      TNFSeResumoCollectionItem& r = *AResposta.Resumos().New();
      r.NumeroNota = numero;
      r.CodigoVerificacao = Texto(chaveNFe, "CodigoVerificacao");
      r.NumeroRps = rps;
      r.SerieRps = Texto(chaveRps, "SerieRPS");
      r.Situacao = Texto(nfe, "StatusNFe");
      r.Data = DataHora(nfe, "DataEmissaoNFe");
      r.NomeArq = SalvarXmlNfse(carregada, fnd::OnlyNumber(numero.empty() ? rps : numero));
      if (i > 0) continue;
      // The record's own fields tell of the first note: its keys, its
      // emission and, cancelled, when.
      AResposta.NumeroNota = r.NumeroNota;
      AResposta.NumeroRps = r.NumeroRps;
      AResposta.SerieRps = r.SerieRps;
      AResposta.Data = r.Data;
      if (r.Situacao == "C") {
        AResposta.SucessoCanc = true;
        AResposta.DataCanc = DataHora(nfe, "DataCancelamento");
      }
      if constexpr (requires { AResposta.CodVerificacao; }) AResposta.CodVerificacao = r.CodigoVerificacao;
      if constexpr (requires { AResposta.CodigoVerificacao; }) AResposta.CodigoVerificacao = r.CodigoVerificacao;
    }
  });
}

void TVozuNFSeProviderISSSaoPaulo::TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) {
  LerNotas(AResposta);
}

void TVozuNFSeProviderISSSaoPaulo::PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  if (AResposta.NumRPS.empty()) {
    Erro(AResposta, "X102", "Número do RPS/DPS não informado.");
    return;
  }
  if (AResposta.Serie.empty()) {
    Erro(AResposta, "X103", "Série do Rps não informada.");
    return;
  }
  AResposta.SetXmlEnvio("<PedidoConsultaNFe" + DeclaracaoDe(GetConfigMsgDados().ConsultarNFSeRps) + ">" +
                        Cabecalho("") + "<Detalhe xmlns=\"\"><ChaveRPS>" +
                        Elemento("InscricaoPrestador", fnd::OnlyNumber(InscMunEmitente())) +
                        Elemento("SerieRPS", AResposta.Serie) + Elemento("NumeroRPS", AResposta.NumRPS) +
                        "</ChaveRPS></Detalhe></PedidoConsultaNFe>");
}

void TVozuNFSeProviderISSSaoPaulo::TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  LerNotas(AResposta);
}

void TVozuNFSeProviderISSSaoPaulo::PrepararConsultaNFSe(TNFSeConsultaNFSeResponse& AResposta) {
  const TInfConsultaNFSe& inf = AResposta.InfConsultaNFSe();
  if (inf.tpConsulta == TtpConsulta::tcServicoPrestado) return PrepararConsultaNFSeServicoPrestado(AResposta);
  if (inf.tpConsulta == TtpConsulta::tcServicoTomado) return PrepararConsultaNFSeServicoTomado(AResposta);
  if (inf.NumeroIniNFSe.empty()) {
    Erro(AResposta, "X108", "Número da NFSe não informado.");
    return;
  }
  AResposta.Metodo = TMetodo::tmConsultarNFSe;
  AResposta.SetXmlEnvio("<PedidoConsultaNFe" + DeclaracaoDe(GetConfigMsgDados().ConsultarNFSe) + ">" +
                        Cabecalho("") + "<Detalhe xmlns=\"\"><ChaveNFe>" +
                        Elemento("InscricaoPrestador", fnd::OnlyNumber(InscMunEmitente())) +
                        Elemento("NumeroNFe", inf.NumeroIniNFSe) + "</ChaveNFe></Detalhe></PedidoConsultaNFe>");
}

void TVozuNFSeProviderISSSaoPaulo::TratarRetornoConsultaNFSe(TNFSeConsultaNFSeResponse& AResposta) {
  LerNotas(AResposta);
}

void TVozuNFSeProviderISSSaoPaulo::PrepararConsultaNFSeServicoPrestado(TNFSeConsultaNFSeResponse& AResposta) {
  const TInfConsultaNFSe& inf = AResposta.InfConsultaNFSe();
  if (inf.CNPJPrestador.empty()) return Erro(AResposta, "X137", "CNPJ do Prestador não informado.");
  if (inf.DataInicial == 0) return Erro(AResposta, "X115", "Data Inicial não informada.");
  if (inf.DataFinal == 0) return Erro(AResposta, "X116", "Data Final não informada.");
  AResposta.Metodo = TMetodo::tmConsultarNFSeServicoPrestado;
  AResposta.SetXmlEnvio("<PedidoConsultaNFePeriodo" + DeclaracaoDe(GetConfigMsgDados().ConsultarNFSe) + ">" +
                        Cabecalho("<CPFCNPJ>" + Remetente(inf.CNPJPrestador) + "</CPFCNPJ>" +
                                  Elemento("Inscricao", fnd::OnlyNumber(inf.IMPrestador)) +
                                  Elemento("dtInicio", vero::rtl::FormatDateTime("yyyy-mm-dd", inf.DataInicial)) +
                                  Elemento("dtFim", vero::rtl::FormatDateTime("yyyy-mm-dd", inf.DataFinal)) +
                                  Elemento("NumeroPagina", std::to_string(inf.Pagina))) +
                        "</PedidoConsultaNFePeriodo>");
}

void TVozuNFSeProviderISSSaoPaulo::PrepararConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse& AResposta) {
  const TInfConsultaNFSe& inf = AResposta.InfConsultaNFSe();
  if (inf.CNPJTomador.empty()) return Erro(AResposta, "X127", "CNPJ do Tomador não informado.");
  if (inf.DataInicial == 0) return Erro(AResposta, "X115", "Data Inicial não informada.");
  if (inf.DataFinal == 0) return Erro(AResposta, "X116", "Data Final não informada.");
  AResposta.Metodo = TMetodo::tmConsultarNFSeServicoTomado;
  const std::string inscricao = fnd::OnlyNumber(inf.IMTomador);
  AResposta.SetXmlEnvio("<PedidoConsultaNFePeriodo" + DeclaracaoDe(GetConfigMsgDados().ConsultarNFSe) + ">" +
                        Cabecalho("<CPFCNPJ>" + Remetente(inf.CNPJTomador) + "</CPFCNPJ>" +
                                  (inscricao.empty() ? std::string() : Elemento("Inscricao", inscricao)) +
                                  Elemento("dtInicio", vero::rtl::FormatDateTime("yyyy-mm-dd", inf.DataInicial)) +
                                  Elemento("dtFim", vero::rtl::FormatDateTime("yyyy-mm-dd", inf.DataFinal)) +
                                  Elemento("NumeroPagina", std::to_string(inf.Pagina))) +
                        "</PedidoConsultaNFePeriodo>");
}

void TVozuNFSeProviderISSSaoPaulo::PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  const TInfCancelamento& inf = AResposta.InfCancelamento();
  if (inf.NumeroNFSe.empty()) {
    Erro(AResposta, "X108", "Número da NFSe não informado.");
    return;
  }
  const std::string inscricao = fnd::OnlyNumber(InscMunEmitente());
  const std::string numero = fnd::OnlyNumber(inf.NumeroNFSe);
  const std::string assinatura =
      AssinarTextoISSSaoPaulo(Componente().SSL(), TextoAssinaturaCancelamentoISSSaoPaulo(inscricao, numero));
  AResposta.SetXmlEnvio("<PedidoCancelamentoNFe" + DeclaracaoDe(GetConfigMsgDados().CancelarNFSe) + ">" +
                        Cabecalho("<transacao>false</transacao>") + "<Detalhe xmlns=\"\"><ChaveNFe>" +
                        Elemento("InscricaoPrestador", inscricao) + Elemento("NumeroNFe", numero) + "</ChaveNFe>" +
                        Elemento("AssinaturaCancelamento", assinatura) + "</Detalhe></PedidoCancelamentoNFe>");
}

void TVozuNFSeProviderISSSaoPaulo::TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  LerRetorno(AResposta, [&](TVozuXmlNode* raiz) {
    LerCabecalho(AResposta, Filho(raiz, "Cabecalho"));
    AResposta.RetCancelamento().Sucesso = AResposta.Situacao;
  });
}

}  // namespace vero::documents::nfse
