#include "documents/nfse/providers/Agili/AgiliProvider.h"

#include <exception>
#include <vector>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/VozuNFSeXConversao.h"
#include "documents/nfse/providers/Agili/AgiliCodigos.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
namespace fnd = vero::foundation;
using leitura::DataHora;
using leitura::Elemento;
using leitura::Filho;
using leitura::Texto;
using leitura::DataHora;
using TI = TTipoIni;
using G = TConfigGeral;
using A = TVozuNFSeXAutenticacao;
using S = TVozuNFSeXServicosDispobilizados;
using P = TVozuNFSeXParticularidades;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Texto, Membro<&G::NomeAtributoId>(), ""),
    pv::Valor<G>(TI::Inteiro, Membro<&G::UseCertificateHTTP>(), "0"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "1"),  // meLoteAssincrono
    pv::Valor<G>(TI::Inteiro, Membro<&G::DetalharServico>(), "1"),
    pv::Valor<G>(TI::Inteiro, Membro<&G::MinRpsLote>(), "2"),
    // The system has no query by NFS-e number: the one the component runs
    // after a cancellation would turn an accepted cancellation into an error.
    pv::Valor<G>(TI::Inteiro, Membro<&G::ConsultarNFSeAposCancelar>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerCertificado>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerChaveAcesso>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarLoteAssincrono>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarUnitario>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarLote>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarRps>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarFaixaNfse>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::CancelarNfse>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::SubstituirNfse>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Particularidades, &P::PermiteMaisDeUmServico>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Particularidades, &P::PermiteTagOutrasInformacoes>(), "1"),
};

// The message itself is the body of every operation, the reply the whole
// answer.
constexpr TOperacaoRest kOperacoesRest[] = {
    {.Metodo = TMetodo::tmRecepcionar},   {.Metodo = TMetodo::tmGerar},
    {.Metodo = TMetodo::tmConsultarLote}, {.Metodo = TMetodo::tmConsultarNFSePorRps},
    {.Metodo = TMetodo::tmConsultarNFSePorFaixa}, {.Metodo = TMetodo::tmCancelarNFSe},
    {.Metodo = TMetodo::tmSubstituirNFSe},
};
constexpr TDefinicaoClienteSoap kCliente{
    .OperacoesRest = kOperacoesRest,
    // The RPS and the issuer block carry the issuer's digital key.
    .SegredosNaMensagem = true,
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve100};

constexpr std::string_view kVersao = "<Versao>1.00</Versao>";

}  // namespace

extern const TDefinicaoProvedor kDefinicaoAgili{
    .Geral = kGeral,
    .DefinirNameSpace = true,
    .NameSpaceMensagens = kNameSpaceAgili,
    .Schema = "nfse_v_1.00.xsd",
    .Versoes = kVersoes,
    .Cliente = TTipoClienteNFSe::NoSoap,
    .MimeType = "application/xml",
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_Agili",
    .Leitor = "TNFSeR_Agili",
    .Tabelas = agili::kTabelas,
};

std::string TVozuNFSeProviderAgili::PrepararRpsParaLote(const std::string& AXml) {
  return "<DeclaracaoPrestacaoServico>" + fnd::SeparaDados(AXml, "InfDeclaracaoPrestacaoServico") +
         "</DeclaracaoPrestacaoServico>";
}

TnfseExigibilidadeISS TVozuNFSeProviderAgili::StrToExigibilidadeISS(bool& Ok, const std::string& s) {
  return static_cast<TnfseExigibilidadeISS>(VozuNFSeXConversao::StrToEnumeradoNFSe(
      Ok, s, agili::kCodigosExigibilidadeLidos, agili::kValoresExigibilidadeLidos));
}

std::string TVozuNFSeProviderAgili::RegimeEspecialTributacaoDescricao(TnfseRegimeEspecialTributacao t) {
  using R = TnfseRegimeEspecialTributacao;
  switch (t) {
    case R::retEstimativa: return "2 - Estimativa";
    case R::retCooperativa: return "4 - Cooperativa";
    case R::retMicroempresarioIndividual: return "5 - Microempresário Individual (MEI)";
    case R::retMicroempresarioEmpresaPP: return "6 - Microempresário e Empresa de Pequeno Porte (ME EPP)";
    default: return {};
  }
}

std::string TVozuNFSeProviderAgili::IdentificacaoPrestador() {
  const auto& emitente = Componente().Configuracoes().Geral().Emitente();
  return "<IdentificacaoPrestador>" + Elemento("ChaveDigital", emitente.WSChaveAcesso) + "<CpfCnpj>" +
         GetCpfCnpj(emitente.CNPJ, "") + "</CpfCnpj>" + Elemento("InscricaoMunicipal", emitente.InscMun) +
         "</IdentificacaoPrestador>";
}

std::string TVozuNFSeProviderAgili::Abrir(const std::string& ATag, const TDocElement& AElemento) const {
  return "<" + ATag + (AElemento.NameSpace.empty() ? std::string() : " xmlns=\"" + AElemento.NameSpace + "\"") + ">";
}

void TVozuNFSeProviderAgili::PrepararEmitir(TNFSeEmiteResponse& AResposta) {
  if (AResposta.Lote.empty()) {
    AdicionarErro(AResposta, "X111", "Número do Lote não informado.");
    return;
  }
  TVozuNFSeProviderAgiliBase::PrepararEmitir(AResposta);
}

void TVozuNFSeProviderAgili::GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) {
  const TConfigMsgDados& md = GetConfigMsgDados();
  const std::string unidade = Elemento("UnidadeGestora", Componente().Configuracoes().Geral().CNPJPrefeitura());
  if (AResposta.ModoEnvio == TmodoEnvio::meUnitario) {
    AResposta.SetXmlEnvio(Abrir("GerarNfseEnvio", md.GerarNFSe) + unidade + AParams.Xml + "</GerarNfseEnvio>");
    return;
  }
  const std::string lote = "<LoteRps>" + Elemento("NumeroLote", AResposta.Lote) + IdentificacaoPrestador() +
                           Elemento("QuantidadeRps", std::to_string(Componente().NotasFiscais().Count())) +
                           "<ListaRps>" + AParams.Xml + "</ListaRps></LoteRps>" + std::string(kVersao);
  AResposta.SetXmlEnvio(Abrir("EnviarLoteRpsEnvio", md.LoteRps) + unidade + lote + "</EnviarLoteRpsEnvio>");
}

void TVozuNFSeProviderAgili::ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta,
                                                    const std::string& ALista, const std::string& AMensagem) {
  if (ARaiz == nullptr) return;
  TVozuXmlNode* lista = Filho(ARaiz, ALista);
  if (lista == nullptr) lista = ARaiz;
  for (const TVozuXmlNode* item : lista->ChildNodes().FindAllLocal(AMensagem)) {
    TNFSeEventoCollectionItem& e = *AResposta.Erros().New();
    e.Codigo = Texto(item, "Codigo");
    e.Descricao = Texto(item, "Mensagem");
    e.Correcao = Texto(item, "Correcao");
  }
}

TVozuXmlNode* TVozuNFSeProviderAgili::LerRetorno(TNFSeWebserviceResponse& AResposta, TVozuXmlDocument& ADoc) {
  TVozuXmlNode* raiz = CarregarRetorno(AResposta, ADoc);
  if (raiz == nullptr) {
    // A text that parsed to no element is no answer either.
    if (AResposta.Erros().Count() == 0) throw vero::rtl::Exception("Arquivo xml vazio.");
    return nullptr;
  }
  ProcessarMensagemErros(raiz, AResposta, "ListaMensagemRetorno", "MensagemRetorno");
  AResposta.Sucesso = AResposta.Erros().Count() == 0;
  return raiz;
}

std::string TVozuNFSeProviderAgili::CarregarNotas(TVozuXmlNode* ALista, TNFSeWebserviceResponse& AResposta) {
  const std::vector<TVozuXmlNode*> notas = ALista->ChildNodes().FindAllLocal("Nfse");
  if (notas.empty()) {
    AdicionarErro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
    return {};
  }
  std::string ultimo;
  for (TVozuXmlNode* nfse : notas) {
    TVozuXmlNode* rps = Filho(Filho(nfse, "DeclaracaoPrestacaoServico"), "Rps");
    if (rps == nullptr) break;
    TVozuXmlNode* id = Filho(rps, "IdentificacaoRps");
    if (id == nullptr) continue;
    ultimo = Texto(id, "Numero");
    TNotaFiscal& nota = CarregarXmlNfse(Componente().NotasFiscais().FindByRps(ultimo), *nfse);
    SalvarXmlNfse(nota, Texto(nfse, "Numero"));
  }
  return ultimo;
}

void TVozuNFSeProviderAgili::TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) {
  try {
    TVozuXmlDocument doc;
    TVozuXmlNode* raiz = LerRetorno(AResposta, doc);
    if (raiz == nullptr) return;
    AResposta.Data = DataHora(raiz, "DataRecebimento", FormatoDataRecebimento);
    AResposta.Protocolo = Texto(raiz, "Protocolo");
    const TNFSeResumoCollectionItem* ultimo = nullptr;
    for (TVozuXmlNode* nfse : raiz->ChildNodes().FindAllLocal("Nfse")) {
      TNFSeResumoCollectionItem& resumo = *AResposta.Resumos().New();
      TVozuXmlNode* id = Filho(Filho(Filho(nfse, "DeclaracaoPrestacaoServico"), "Rps"), "IdentificacaoRps");
      if (id == nullptr) break;
      resumo.NumeroRps = Texto(id, "Numero");
      resumo.SerieRps = Texto(id, "Serie");
      resumo.NumeroNota = Texto(nfse, "Numero");
      resumo.CodigoVerificacao = Texto(nfse, "CodigoAutenticidade");
      if (TVozuXmlNode* situacao = Filho(nfse, "SituacaoNfse")) resumo.Situacao = Texto(situacao, "Codigo");
      resumo.DescSituacao = resumo.Situacao == "-8" ? "EMITIDO" : resumo.Situacao == "-2" ? "CANCELADO" : "";
      TNotaFiscal& nota = CarregarXmlNfse(Componente().NotasFiscais().FindByRps(resumo.NumeroRps), *nfse);
      resumo.NomeArq = SalvarXmlNfse(nota, resumo.NumeroNota);
      ultimo = &resumo;
    }
    if (AResposta.ModoEnvio != TmodoEnvio::meUnitario) return;
    const TNFSeResumoCollectionItem vazio;
    const TNFSeResumoCollectionItem& r = ultimo != nullptr ? *ultimo : vazio;
    AResposta.NumeroRps = r.NumeroRps;
    AResposta.NumeroNota = r.NumeroNota;
    AResposta.CodigoVerificacao = r.CodigoVerificacao;
    AResposta.SerieRps = r.SerieRps;
    AResposta.Situacao = r.Situacao;
    AResposta.DescSituacao = r.DescSituacao;
  } catch (const std::exception& e) {
    AdicionarErro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

void TVozuNFSeProviderAgili::PrepararConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) {
  if (AResposta.Protocolo.empty()) {
    AdicionarErro(AResposta, "X101", "Número do Protocolo não informado.");
    return;
  }
  AResposta.SetXmlEnvio(Abrir("ConsultarLoteRpsEnvio", GetConfigMsgDados().ConsultarLote) +
                        Elemento("UnidadeGestora", Componente().Configuracoes().Geral().CNPJPrefeitura()) +
                        IdentificacaoPrestador() + Elemento("Protocolo", AResposta.Protocolo) + std::string(kVersao) +
                        "</ConsultarLoteRpsEnvio>");
}

void TVozuNFSeProviderAgili::TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) {
  try {
    TVozuXmlDocument doc;
    TVozuXmlNode* raiz = LerRetorno(AResposta, doc);
    if (raiz == nullptr) return;
    AResposta.Situacao = Texto(raiz, "Situacao");
    if (TVozuXmlNode* lista = Filho(raiz, "ListaNfse")) CarregarNotas(lista, AResposta);
  } catch (const std::exception& e) {
    AdicionarErro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

void TVozuNFSeProviderAgili::PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  if (AResposta.NumRPS.empty()) {
    AdicionarErro(AResposta, "X102", "Número do RPS/DPS não informado.");
    return;
  }
  if (AResposta.Serie.empty()) {
    AdicionarErro(AResposta, "X103", "Série do Rps não informada.");
    return;
  }
  if (AResposta.Tipo.empty()) {
    AdicionarErro(AResposta, "X104", "Tipo do Rps não informado.");
    return;
  }
  AResposta.SetXmlEnvio(Abrir("ConsultarNfseRpsEnvio", GetConfigMsgDados().ConsultarNFSeRps) +
                        Elemento("UnidadeGestora", Componente().Configuracoes().Geral().CNPJPrefeitura()) +
                        "<IdentificacaoRps>" + Elemento("Numero", AResposta.NumRPS) +
                        Elemento("Serie", AResposta.Serie) + Elemento("Tipo", AResposta.Tipo) +
                        "</IdentificacaoRps>" + IdentificacaoPrestador() + std::string(kVersao) +
                        "</ConsultarNfseRpsEnvio>");
}

void TVozuNFSeProviderAgili::TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  try {
    TVozuXmlDocument doc;
    TVozuXmlNode* raiz = LerRetorno(AResposta, doc);
    if (raiz == nullptr) return;
    const std::string rps = CarregarNotas(raiz, AResposta);
    if (!rps.empty()) AResposta.NumeroRps = rps;
  } catch (const std::exception& e) {
    AdicionarErro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

void TVozuNFSeProviderAgili::PrepararConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& AResposta) {
  const TInfConsultaNFSe& inf = AResposta.InfConsultaNFSe();
  if (inf.NumeroIniNFSe.empty()) {
    AdicionarErro(AResposta, "X105", "Número Inicial da NFSe não informado.");
    return;
  }
  if (inf.NumeroFinNFSe.empty()) {
    AdicionarErro(AResposta, "X106", "Número Final da NFSe não informado.");
    return;
  }
  AResposta.Metodo = TMetodo::tmConsultarNFSePorFaixa;
  AResposta.SetXmlEnvio(Abrir("ConsultarNfseFaixaEnvio", GetConfigMsgDados().ConsultarNFSe) +
                        Elemento("UnidadeGestora", Componente().Configuracoes().Geral().CNPJPrefeitura()) +
                        IdentificacaoPrestador() + Elemento("NumeroNfseInicial", inf.NumeroIniNFSe) +
                        Elemento("NumeroNfseFinal", inf.NumeroFinNFSe) + std::string(kVersao) +
                        "</ConsultarNfseFaixaEnvio>");
}

void TVozuNFSeProviderAgili::TratarRetornoConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& AResposta) {
  try {
    TVozuXmlDocument doc;
    TVozuXmlNode* raiz = LerRetorno(AResposta, doc);
    if (raiz == nullptr) return;
    if (TVozuXmlNode* lista = Filho(raiz, "ListaNfse")) CarregarNotas(lista, AResposta);
  } catch (const std::exception& e) {
    AdicionarErro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

void TVozuNFSeProviderAgili::PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  const TInfCancelamento& inf = AResposta.InfCancelamento();
  if (inf.NumeroNFSe.empty()) {
    AdicionarErro(AResposta, "X108", "Número da NFSe não informado.");
    return;
  }
  if (inf.CodCancelamento.empty()) {
    AdicionarErro(AResposta, "X109", "Código de Cancelamento não informado.");
    return;
  }
  if (inf.MotCancelamento.empty()) {
    AdicionarErro(AResposta, "X110", "Motivo do Cancelamento não informado.");
    return;
  }
  AResposta.SetXmlEnvio(Abrir("CancelarNfseEnvio", GetConfigMsgDados().CancelarNFSe) +
                        Elemento("UnidadeGestora", Componente().Configuracoes().Geral().CNPJPrefeitura()) +
                        "<PedidoCancelamento><IdentificacaoNfse>" + Elemento("Numero", inf.NumeroNFSe) +
                        IdentificacaoPrestador() + "</IdentificacaoNfse>" +
                        Elemento("CodigoCancelamento", inf.CodCancelamento) +
                        Elemento("JustificativaCancelamento", inf.MotCancelamento) + std::string(kVersao) +
                        "</PedidoCancelamento></CancelarNfseEnvio>");
}

void TVozuNFSeProviderAgili::TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  try {
    TVozuXmlDocument doc;
    TVozuXmlNode* raiz = LerRetorno(AResposta, doc);
    if (raiz == nullptr) return;
    AResposta.Data = DataHora(raiz, "DataHora", FormatoDataHora);
    AResposta.Protocolo = Texto(raiz, "ProtocoloRequerimentoCancelamento");
  } catch (const std::exception& e) {
    AdicionarErro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

void TVozuNFSeProviderAgili::GerarMsgDadosSubstituiNFSe(TNFSeSubstituiNFSeResponse& AResposta,
                                                        TNFSeParamsResponse& AParams) {
  AResposta.SetXmlEnvio(Abrir("SubstituirNfseEnvio", GetConfigMsgDados().SubstituirNFSe) + AResposta.PedCanc +
                        AParams.Xml + "</SubstituirNfseEnvio>");
}

void TVozuNFSeProviderAgili::TratarRetornoSubstituiNFSe(TNFSeSubstituiNFSeResponse& AResposta) {
  try {
    TVozuXmlDocument doc;
    TVozuXmlNode* raiz = LerRetorno(AResposta, doc);
    if (raiz == nullptr) return;
    TVozuXmlNode* ret = Filho(raiz, "RetSubstituicao");
    if (ret == nullptr) return;
    if (TVozuXmlNode* substituida = Filho(ret, "NfseSubstituida"))
      AResposta.RetCancelamento().DataHora = DataHora(substituida, "DataHora", FormatoDataHora);
    if (TVozuXmlNode* substituidora = Filho(ret, "NfseSubstituidora")) CarregarNotas(substituidora, AResposta);
  } catch (const std::exception& e) {
    AdicionarErro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

}  // namespace vero::documents::nfse
