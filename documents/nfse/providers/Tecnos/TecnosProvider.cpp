#include "documents/nfse/providers/Tecnos/TecnosProvider.h"

#include <array>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

using leitura::DataHora;
using leitura::ElementoXml;
using leitura::Filho;
using leitura::Texto;
using leitura::DataHora;

namespace pv = provedor;
namespace f = vero::foundation;
using TI = TTipoIni;
using G = TConfigGeral;
using WS = TConfigWebServices;
using MD = TConfigMsgDados;
using AS = TConfigAssinar;
using SC = TConfigSchemas;
using S = TVozuNFSeXServicosDispobilizados;
using P = TVozuNFSeXParticularidades;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, Membro<&G::CancelamentoComMotivo>(), "1"),
    pv::Valor<G>(TI::Inteiro, Membro<&G::FaixaComNumeroFinal>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarUnitario>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::SubstituirNfse>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Particularidades, &P::PermiteTagOutrasInformacoes>(), "1"),
};
constexpr TDescricaoCampo<WS> kWebServices[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "20.01"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "20.01"),
};
constexpr TDescricaoCampo<MD> kMsgDados[] = {
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::XmlRps, &TDocElement::ElementoInf>(), "InfDeclaracaoPrestacaoServico"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::XmlRps, &TDocElement::ElementoDoc>(), "tcDeclaracaoPrestacaoServico"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::LoteRps, &TDocElement::ElementoInf>(), "InfDeclaracaoPrestacaoServico"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::LoteRps, &TDocElement::ElementoDoc>(), "tcDeclaracaoPrestacaoServico"),
};
constexpr TDescricaoCampo<AS> kAssinar[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::Rps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::CancelarNFSe>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::RpsGerarNFSe>(), "1"),
};
// Every message not named here keeps "***" (not offered).
#define VERO_ESQUEMA(membro, arquivo) pv::Valor<SC>(TI::Texto, Membro<&SC::membro>(), arquivo)
constexpr TDescricaoCampo<SC> kSchemas[] = {
    VERO_ESQUEMA(ConsultarLote, "ConsultarLoteRpsEnvio.xsd"),
    VERO_ESQUEMA(ConsultarNFSeRps, "ConsultarNfseRpsEnvio.xsd"),
    VERO_ESQUEMA(ConsultarNFSePorFaixa, "ConsultarNfseFaixaEnvio.xsd"),
    VERO_ESQUEMA(ConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestadoEnvio.xsd"),
    VERO_ESQUEMA(CancelarNFSe, "CancelarNfseEnvio.xsd"),
    VERO_ESQUEMA(GerarNFSe, "GeracaoNFSe.xsd"),
    VERO_ESQUEMA(RecepcionarSincrono, "EnviarLoteRpsSincronoEnvio.xsd"),
    VERO_ESQUEMA(SubstituirNFSe, "SubstituicaoNFSe.xsd"),
};
#undef VERO_ESQUEMA

// The message escaped in "remessa" of an operation element in the
// service's default namespace; the action is that namespace + the
// element's name.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view resultado,
                           std::string_view resposta) {
  return {.Metodo = m, .Operacao = operacao, .NameSpace = TLocalNameSpace::PadraoNoElemento,
          .ArgMensagem = "remessa", .Forma = TFormaMensagem::Escapada, .Acao = TFormaAcao::Modelo,
          .TextoAcao = "{NameSpace}{Operacao}", .Resposta1 = resultado, .Resposta2 = resposta};
}
// The service's own names, "mConsultaNFSeServicoPrestadosResult" beside
// "mConsultaNFSeServicosPrestados" included.
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar, "mRecepcaoLoteRPS", "mRecepcaoLoteRPSResult", "RecepcaoLoteRPSResposta"),
    Op(TMetodo::tmRecepcionarSincrono, "mEnvioLoteRPSSincronoComRetornoLista",
       "mEnvioLoteRPSSincronoComRetornoListaResult", "EnviarLoteRpsSincronoComDadosResposta"),
    Op(TMetodo::tmConsultarLote, "mConsultaLoteRPS", "mConsultaLoteRPSResult", "ConsultarLoteRpsResposta"),
    Op(TMetodo::tmConsultarNFSePorFaixa, "mConsultaNFSePorFaixa", "mConsultaNFSePorFaixaResult",
       "ConsultarNfseFaixaResposta"),
    Op(TMetodo::tmConsultarNFSePorRps, "mConsultaNFSePorRPS", "mConsultaNFSePorRPSResult", "ConsultarNfseRpsResposta"),
    Op(TMetodo::tmConsultarNFSeServicoPrestado, "mConsultaNFSeServicosPrestados",
       "mConsultaNFSeServicoPrestadosResult", "ConsultarNfseServicoPrestadosResposta"),
    Op(TMetodo::tmConsultarNFSeServicoTomado, "mConsultaNFSeServicosTomadosIntermediados",
       "mConsultaNFSeServicosTomadosIntermediadosResult", "ConsultaNFSeServicosTomadosIntermediadosResposta"),
    Op(TMetodo::tmCancelarNFSe, "mCancelamentoNFSe", "mCancelamentoNFSeResult", "CancelarNfseResposta"),
};
// The synchronous batch answers under the name of the plain one.
constexpr TLimpeza kLimpeza[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::RemoverDeclaracaoXML},
    {TPassoLimpeza::Substituir, "EnviarLoteRpsSincronoResposta", "EnviarLoteRpsSincronoComDadosResposta"},
};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceServicoTecnos,
    .NameSpaceHomologacao = kNameSpaceServicoTecnos,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpeza,
};
constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve201};

using R = TnfseRegimeEspecialTributacao;
using TRegime = TLinhaCodigo<R>;
constexpr TRegime kRegimes[] = {
    {R::retNenhum, "0", "0 - Nenhum"},
    {R::retMicroempresaMunicipal, "1", "1 - Microempresa municipal"},
    {R::retEstimativa, "2", "2 - Estimativa"},
    {R::retSociedadeProfissionais, "3", "3 - Sociedade de profissionais"},
    {R::retCooperativa, "4", "4 - Cooperativa"},
    {R::retMicroempresarioIndividual, "5", "5 - Microempresário Individual (MEI)"},
    {R::retMicroempresarioEmpresaPP, "6", "6 - Microempresário e Empresa de Pequeno Porte (ME EPP)"},
};
constexpr auto kCodigosRegime = CodigosDasLinhas(kRegimes);
constexpr auto kValoresRegime = ValoresDasLinhas(kRegimes);
using RR = TnfseResponsavelRetencao;
using TResponsavel = TLinhaCodigo<RR>;
// The provider has no code.
constexpr TResponsavel kResponsaveis[] = {
    {RR::rtNenhum, "1", "1 - Nenhum"},
    {RR::rtTomador, "2", "2 - Tomador"},
    {RR::rtIntermediario, "3", "3 - Intermediário"},
};
constexpr auto kCodigosResponsavel = CodigosDasLinhas(kResponsaveis);
constexpr auto kValoresResponsavel = ValoresDasLinhas(kResponsaveis);
constexpr TTabelaDaConversao kTabelas[] = {
    {TConversaoNFSe::RegimeEspecialTributacao, {kCodigosRegime, kValoresRegime}},
    {TConversaoNFSe::ResponsavelRetencao, {kCodigosResponsavel, kValoresResponsavel}},
};

void Mensagem(TNFSeEventoCollection& destino, const std::string& codigo, const std::string& texto,
              const std::string& correcao) {
  TNFSeEventoCollectionItem& e = *destino.New();
  e.Codigo = codigo;
  e.Descricao = texto;
  e.Correcao = correcao;
}

}  // namespace

extern const TDefinicaoProvedor kDefinicaoTecnos201{
    .Geral = kGeral,
    .WebServices = kWebServices,
    .MsgDados = kMsgDados,
    .Assinar = kAssinar,
    .Schemas = kSchemas,
    .Schema = kSchemaNaoImplementado,
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_Tecnos201",
    .Leitor = "TNFSeR_Tecnos201",
    .Tabelas = kTabelas,
};

std::string InserirRazaoSocialTecnos(const std::string& AMensagem, const std::string& ARazaoSocial) {
  // The name is the issuer's: text, whatever it holds.
  const std::string razao =
      "<RazaoSocial>" + f::EscaparTextoXml(f::TiraAcentos(ARazaoSocial)) + "</RazaoSocial>";
  const size_t pos = AMensagem.find("<InscricaoMunicipal>");
  if (pos == std::string::npos) return razao + AMensagem;
  return AMensagem.substr(0, pos) + razao + AMensagem.substr(pos);
}

void TVozuNFSeProviderTecnos201::AjustarConfiguracao() {
  TVozuNFSeProviderTecnos201Base::AjustarConfiguracao();
  GetConfigMsgDados().Cabecalho = GerarCabecalho(kNameSpaceTecnos);
}

std::string TVozuNFSeProviderTecnos201::DefinirIDLote(const std::string& ALote) {
  return " " + GetConfigGeral().NomeAtributoId + "=\"1" + vero::rtl::FormatDateTime("yyyy", Agora()) +
         f::OnlyNumber(CNPJEmitente()) + f::Poem_Zeros(f::OnlyNumber(ALote), 16) + "\"";
}

std::string TVozuNFSeProviderTecnos201::DefinirIDCancelamento(const std::string& ACNPJ, const std::string&,
                                                              const std::string& ANumeroNfse) {
  return " " + GetConfigGeral().NomeAtributoId + "=\"" + f::EscaparTextoXml(ACNPJ) +
         f::Poem_Zeros(f::OnlyNumber(ANumeroNfse), 9) + "\"";
}

std::string TVozuNFSeProviderTecnos201::RegimeEspecialTributacaoDescricao(TnfseRegimeEspecialTributacao t) {
  for (const TRegime& r : kRegimes)
    if (r.Valor == t) return std::string(r.Descricao);
  return "";
}

std::string TVozuNFSeProviderTecnos201::ResponsavelRetencaoDescricao(TnfseResponsavelRetencao t) {
  for (const TResponsavel& r : kResponsaveis)
    if (r.Valor == t) return std::string(r.Descricao);
  return "";
}

void TVozuNFSeProviderTecnos201::Assinar(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) {
  if (AServico == TServicoNFSe::ConsultaLoteRps || AServico == TServicoNFSe::ConsultaNFSeporRps)
    AResposta.SetXmlEnvio(
        InserirRazaoSocialTecnos(AResposta.XmlEnvio(), Componente().Configuracoes().Geral().Emitente().RazSocial));
  TVozuNFSeProviderTecnos201Base::Assinar(AServico, AResposta);
}

void TVozuNFSeProviderTecnos201::ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta,
                                                        const std::string& ALista, const std::string& AMensagem) {
  if (ARaiz == nullptr) return;
  TVozuXmlNode* lista = Filho(ARaiz, ALista);
  if (lista == nullptr) lista = Filho(ARaiz, "ListaMensagemRetornoLote");
  if (lista == nullptr) lista = Filho(ARaiz, "MensagemRetorno");
  // The items of the node, or the node itself when it is one.
  auto itens = [&](TVozuXmlNode* no) {
    std::vector<TVozuXmlNode*> r = no->ChildNodes().FindAllLocal(AMensagem);
    if (r.empty()) r.push_back(no);
    return r;
  };
  if (lista != nullptr)
    for (TVozuXmlNode* m : itens(lista)) {
      const std::string codigo = Texto(m, "Codigo");
      const std::string texto = Texto(m, "Mensagem");
      if (texto.empty()) continue;
      Mensagem(codigo == "A0000" ? AResposta.Alertas() : AResposta.Erros(), codigo, texto, Texto(m, "Correcao"));
    }
  if (TVozuXmlNode* alertas = Filho(ARaiz, "ListaMensagemAlertaRetorno"))
    for (TVozuXmlNode* m : itens(alertas)) {
      const std::string texto = Texto(m, "Mensagem");
      if (!texto.empty()) Mensagem(AResposta.Alertas(), Texto(m, "Codigo"), texto, Texto(m, "Correcao"));
    }
}

void TVozuNFSeProviderTecnos201::TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) {
  try {
    TVozuXmlDocument doc;
    const std::vector<TVozuXmlNode*> comps = LerRespostaLote(doc, AResposta, FormatoDataRecebimento);
    const bool comNotas =
        AResposta.ModoEnvio == TmodoEnvio::meLoteSincrono || AResposta.ModoEnvio == TmodoEnvio::meUnitario;
    // An empty reply, or a list or note missing.
    if (AResposta.XmlRetorno().empty() || (comNotas && comps.empty())) return;
    for (TVozuXmlNode* comp : comps) {
      TVozuXmlNode* inf = Filho(Filho(Filho(comp, "tcCompNfse"), "Nfse"), "InfNfse");
      if (inf == nullptr) return;
      const std::string numero = Texto(inf, "Numero");
      const std::string codigo = Texto(inf, "CodigoVerificacao");
      AResposta.NumeroNota = numero;
      AResposta.CodigoVerificacao = codigo;
      static_cast<TNFSeWebserviceResponse&>(AResposta).CodigoVerificacao = codigo;
      AResposta.Data = DataHora(inf, "DataEmissao", TFormatoCampo::fcDataHora);
      TVozuXmlNode* declaracao = Filho(Filho(inf, "DeclaracaoPrestacaoServico"), "InfDeclaracaoPrestacaoServico");
      if (declaracao == nullptr) return;
      // Each note's own RPS: one without it is not taken for the one
      // before it.
      std::string numeroRps, serieRps;
      if (TVozuXmlNode* rps = Filho(declaracao, "Rps")) {
        TVozuXmlNode* id = Filho(rps, "IdentificacaoRps");
        if (id == nullptr) return;
        numeroRps = Texto(id, "Numero");
        serieRps = Texto(id, "Serie");
      }
      TNotasFiscais& notas = Componente().NotasFiscais();
      TNotaFiscal* nota = !numeroRps.empty() ? notas.FindByRps(numeroRps) : notas.FindByNFSe(numero);
      GuardarNota(AResposta,
                  {.NumeroNota = numero, .CodigoVerificacao = codigo, .NumeroRps = numeroRps, .SerieRps = serieRps},
                  nota, *comp, numero);
    }
    AResposta.Sucesso = AResposta.Erros().Count() == 0;
  } catch (const std::exception& e) {
    AdicionarErro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

void TVozuNFSeProviderTecnos201::GerarMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta,
                                                          TNFSeParamsResponse& p) {
  const TInfCancelamento& inf = AResposta.InfCancelamento();
  const std::string& T = p.Prefixo2;
  auto elemento = [&](std::string_view nome, const std::string& valor) {
    return ElementoXml(T + std::string(nome), f::EscaparTextoXml(valor));
  };
  const std::string municipio = std::to_string(Componente().Configuracoes().Geral().CodigoMunicipio());
  AResposta.SetXmlEnvio("<" + p.Prefixo + p.TagEnvio + p.NameSpace + ">" + "<" + T + "Pedido>" + "<" + T +
                        "InfPedidoCancelamento" + p.IdAttr + ">" +
                        ElementoXml(T + "IdentificacaoNfse",
                                    elemento("Numero", inf.NumeroNFSe) + p.Extra1 +
                                        ElementoXml(T + "CpfCnpj", GetCpfCnpj(CNPJEmitente(), T)) +
                                        GetInscMunic(InscMunEmitente(), T) + elemento("CodigoMunicipio", municipio) +
                                        p.Extra3) +
                        elemento("CodigoCancelamento", inf.CodCancelamento) + p.Extra2 + "</" + T +
                        "InfPedidoCancelamento>" + "</" + T + "Pedido>" + "</" + p.Prefixo + p.TagEnvio + ">");
}

}  // namespace vero::documents::nfse
