#include "documents/nfse/providers/DataSmart/DataSmartProvider.h"

#include <initializer_list>
#include <vector>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

using leitura::DataHora;
using leitura::Filho;
using leitura::Texto;

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using A = TVozuNFSeXAutenticacao;
using S = TVozuNFSeXServicosDispobilizados;
using PT = TVozuNFSeXParticularidades;
using WS = TConfigWebServices;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, Membro<&G::UseCertificateHTTP>(), "0"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "3"),  // meUnitario
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerCertificado>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerLoginSenha>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarLoteAssincrono>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarLoteSincrono>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarLote>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarServicoPrestado>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarServicoTomado>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::SubstituirNfse>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Particularidades, &PT::PermiteTagOutrasInformacoes>(), "1"),
};
constexpr TDescricaoCampo<WS> kWebServices[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.02"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.02"),
};

// The operation element only points to the data element beside it, which
// carries the escaped header and message and the credentials; production
// names the city by its alias, every other environment by a fixed name.
#define VERO_DS_CREDENCIAIS(prefeitura) \
  "<Username>{Usuario}</Username><Password>{Senha}</Password><Prefeitura>" prefeitura "</Prefeitura>"
#define VERO_DS_OP(m, op, dados, prefeitura)                                                                   \
  TOperacaoSoap{.Metodo = m, .NameSpace = TLocalNameSpace::Nenhum, .ArgCabecalho = "nfseCabecMsg",             \
                .ArgMensagem = "nfseDadosMsg", .Forma = TFormaMensagem::Escapada, .Acao = TFormaAcao::Modelo,  \
                .TextoAcao = "{NameSpace}/" op, .Resposta1 = "return", .Resposta2 = "outputXML",               \
                .Antes = "<dat:" op "><parameters href=\"#1\"/></dat:" op "><nfse:" dados " id=\"1\">",        \
                .Depois = VERO_DS_CREDENCIAIS(prefeitura) "</nfse:" dados ">"}
#define VERO_DS_OPERACOES(prefeitura)                                                                   \
  VERO_DS_OP(TMetodo::tmGerar, "GerarNfse", "GerarNfseEnvio", prefeitura),                              \
      VERO_DS_OP(TMetodo::tmConsultarNFSePorFaixa, "ConsultarNfseFaixa", "ConsultarNfseFaixaEnvio", prefeitura), \
      VERO_DS_OP(TMetodo::tmConsultarNFSePorRps, "ConsultarNfsePorRps", "ConsultarNfsePorRpsEnvio", prefeitura), \
      VERO_DS_OP(TMetodo::tmCancelarNFSe, "CancelarNfse", "CancelarNfseEnvio", prefeitura)
constexpr TOperacaoSoap kOperacoes[] = {VERO_DS_OPERACOES("{Param.AliasCidade}")};
constexpr TOperacaoSoap kOperacoesHomologacao[] = {VERO_DS_OPERACOES("GHIZB_EJEMPICQCIBD")};
#undef VERO_DS_OPERACOES
#undef VERO_DS_OP
#undef VERO_DS_CREDENCIAIS
// dat: kNameSpaceDataSmart.
constexpr std::string_view kDeclaracoes[] = {"xmlns:dat=\"urn:nfse-dat\"",
                                             "xmlns:nfse=\"http://www.abrasf.org.br/nfse.xsd\""};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceDataSmart,
    .NameSpaceHomologacao = kNameSpaceDataSmart,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpezaPadrao,
    .Declaracoes = kDeclaracoes,
    .OperacoesHomologacao = kOperacoesHomologacao,
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve202};

// The node at the end of a path of child names, or nullptr.
TVozuXmlNode* Caminho(TVozuXmlNode* no, std::initializer_list<std::string_view> nomes) {
  for (std::string_view n : nomes) no = Filho(no, n);
  return no;
}

}  // namespace

extern const TDefinicaoProvedor kDefinicaoDataSmart202{
    .Geral = kGeral,
    .WebServices = kWebServices,
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_DataSmart202",
    .Leitor = "TNFSeR_ABRASFv2",
    .CabecalhoPadrao = true,
};

TVozuXmlNode* TVozuNFSeProviderDataSmart202::RaizDoRetorno(TVozuXmlDocument& ADoc, TNFSeWebserviceResponse& AResposta) {
  if (AResposta.XmlRetorno().empty()) {
    AdicionarErro(AResposta, "X201", "WebService retornou um XML vazio.");
    return nullptr;
  }
  ADoc.LoadFromXml(AResposta.XmlRetorno());
  TVozuXmlNode* raiz = ADoc.Root();
  if (raiz == nullptr) return nullptr;
  if (TVozuXmlNode* erro = Filho(raiz, "gerarNfseResponse")) {
    if (TVozuXmlNode* msgs = Filho(erro, "GerarNfseResposta"))
      ProcessarMensagemErros(msgs, AResposta, "ListaMensagemRetorno", "MensagemRetorno");
    return nullptr;
  }
  return raiz;
}

bool TVozuNFSeProviderDataSmart202::LerNotas(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta, bool ANumeros,
                                            bool ASoPrimeira) {
  std::vector<TVozuXmlNode*> comps = ARaiz->ChildNodes().FindAllLocal("CompNfse");
  if (comps.empty()) {
    AdicionarErro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
    return false;
  }
  if (ASoPrimeira) comps.erase(comps.begin() + 1, comps.end());
  TNotasFiscais& notas = Componente().NotasFiscais();
  for (TVozuXmlNode* comp : comps) {
    TVozuXmlNode* inf = Caminho(comp, {"Nfse", "InfNfse"});
    if (ANumeros) {
      AResposta.NumeroNota = Texto(inf, "Numero");
      AResposta.CodigoVerificacao = Texto(inf, "CodigoVerificacao");
      AResposta.Data = DataHora(inf, "DataEmissao", FormatoDataEmissao);
    }
    const std::string rps = Texto(
        Caminho(inf, {"DeclaracaoPrestacaoServico", "InfDeclaracaoPrestacaoServico", "Rps", "IdentificacaoRps"}),
        "Numero");
    TNotaFiscal& nota = CarregarXmlNfse(rps.empty() ? nullptr : notas.FindByRps(rps), *comp);
    SalvarXmlNfse(nota, vero::foundation::OnlyNumber(Texto(inf, "Numero")));
  }
  return true;
}

void TVozuNFSeProviderDataSmart202::TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) {
  TVozuXmlDocument doc;
  if (TVozuXmlNode* raiz = RaizDoRetorno(doc, AResposta)) LerNotas(raiz, AResposta, true, false);
  // The emission's response keeps its own code field.
  AResposta.CodigoVerificacao = static_cast<TNFSeWebserviceResponse&>(AResposta).CodigoVerificacao;
  AResposta.Sucesso = AResposta.Erros().Count() == 0;
}

void TVozuNFSeProviderDataSmart202::TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = RaizDoRetorno(doc, AResposta);
  if (raiz != nullptr) {
    TVozuXmlNode* comp = Filho(raiz, "CompNfse");
    if (TVozuXmlNode* canc = Filho(comp, "NfseCancelamento")) {
      AResposta.Data = DataHora(Filho(canc, "Confirmacao"), "DataHora", FormatoDataHora);
      AResposta.DescSituacao = "Nota Cancelada";
    }
    LerNotas(raiz, AResposta, true, true);
  }
  AResposta.Sucesso = AResposta.Erros().Count() == 0;
}

void TVozuNFSeProviderDataSmart202::TratarRetornoConsultaNFSe(TNFSeConsultaNFSeResponse& AResposta) {
  if (AResposta.Metodo != TMetodo::tmConsultarNFSePorFaixa)
    return TVozuNFSeProviderDataSmart202Base::TratarRetornoConsultaNFSe(AResposta);
  TVozuXmlDocument doc;
  if (TVozuXmlNode* raiz = RaizDoRetorno(doc, AResposta)) LerNotas(raiz, AResposta, false, false);
  AResposta.Sucesso = AResposta.Erros().Count() == 0;
}

void TVozuNFSeProviderDataSmart202::TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = RaizDoRetorno(doc, AResposta);
  if (raiz == nullptr) return;
  TVozuXmlNode* ret = Filho(raiz, "cancelarNfseResponse");
  if (ret == nullptr) return AdicionarErro(AResposta, "X209", "Retorno do Cancelamento não encontrado.");
  TVozuXmlNode* canc = Caminho(ret, {"CancelarNfseResposta", "RetCancelamento", "NfseCancelamento"});
  if (canc == nullptr) return AdicionarErro(AResposta, "X210", "Nfse do Cancelamento não encontrada.");
  TVozuXmlNode* conf = Filho(canc, "Confirmacao");
  if (conf == nullptr) return AdicionarErro(AResposta, "X204", "Confirmação do Cancelamento não encontrada.");
  TRetCancelamento& r = AResposta.RetCancelamento();
  r.DataHora = DataHora(conf, "DataHora", FormatoDataHora);
  TVozuXmlNode* inf = Caminho(conf, {"Pedido", "InfPedidoCancelamento"});
  r.Pedido().CodCancel = Texto(inf, "CodigoCancelamento");
  TVozuXmlNode* id = Filho(inf, "IdentificacaoNfse");
  TIdentificacaoNfse& ident = r.Pedido().IdentificacaoNfse;
  ident.NumeroNFSe = Texto(id, "Numero");
  ident.InscricaoMunicipal = Texto(id, "InscricaoMunicipal");
  ident.CodigoMunicipio = Texto(id, "CodigoMunicipio");
  TVozuXmlNode* doc2 = Filho(id, "CpfCnpj");
  ident.CNPJ = Texto(doc2, "Cnpj");
  if (ident.CNPJ.empty()) ident.CNPJ = Texto(doc2, "Cpf");
}

}  // namespace vero::documents::nfse
