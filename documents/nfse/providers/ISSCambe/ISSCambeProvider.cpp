#include "documents/nfse/providers/ISSCambe/ISSCambeProvider.h"

#include <exception>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/ISSCambe/ISSCambeCodigos.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
namespace fnd = vero::foundation;
using leitura::Filho;
using leitura::Texto;
using TI = TTipoIni;
using G = TConfigGeral;
using A = TVozuNFSeXAutenticacao;
using S = TVozuNFSeXServicosDispobilizados;
using SC = TConfigSchemas;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Texto, Membro<&G::NomeAtributoId>(), ""),
    pv::Valor<G>(TI::Inteiro, Membro<&G::UseCertificateHTTP>(), "0"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "3"),  // meUnitario
    pv::Valor<G>(TI::Inteiro, Membro<&G::ConsultarNFSeAposCancelar>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerCertificado>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerLoginSenha>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarUnitario>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarFaixaNfse>(), "1"),
};
constexpr TDescricaoCampo<SC> kSchemas[] = {
    pv::Valor<SC>(TI::Inteiro, Membro<&SC::Validar>(), "0"),
};

// The message as XML inside the request element, which declares the schema
// namespace as its default; the credentials in the SOAP header.
constexpr std::string_view kCabecalho =
    "<auth:authentication xmlns:auth=\"http://nfse.cambe.pr.gov.br/nfse-ws/security\">"
    "<auth:username>{Usuario}</auth:username><auth:password>{Senha}</auth:password>"
    "<auth:CNPJ>{CNPJ}</auth:CNPJ></auth:authentication>";
constexpr TOperacaoSoap Op(TMetodo m, std::string_view elemento) {
  return {.Metodo = m, .Operacao = elemento, .NameSpace = TLocalNameSpace::PadraoNoElemento,
          .Forma = TFormaMensagem::Inline, .Acao = TFormaAcao::Nenhuma, .SoapHeader = TCabecalhoSoap::Modelo,
          .TextoSoapHeader = kCabecalho};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmGerar, "GeracaoNFSeRequest"),
    Op(TMetodo::tmConsultarNFSePorFaixa, "ConsultarNFSeRequest"),
};
constexpr TLimpeza kLimpeza[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::RemoverPrefixosDesnecessarios},
    {TPassoLimpeza::Substituir, "&", "&amp;"},
};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceEsquemaISSCambe,
    .NameSpaceHomologacao = kNameSpaceEsquemaISSCambe,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpeza,
};

constexpr auto Erro = &TVozuNFSeXProvider::AdicionarErro;

std::string DataISO(vero::rtl::TDateTime d) { return vero::rtl::FormatDateTime("yyyy-mm-dd", d); }

}  // namespace

extern const TDefinicaoProvedor kDefinicaoISSCambe{
    .Geral = kGeral,
    .Schemas = kSchemas,
    .Schema = "nfse-cambe-schema-v1_0.xsd",
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_ISSCambe",
    .Leitor = "TNFSeR_ISSCambe",
    .Tabelas = isscambe::kTabelas,
};

void TVozuNFSeProviderISSCambe::GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) {
  AResposta.SetXmlEnvio(AParams.Xml);
}

void TVozuNFSeProviderISSCambe::TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) { LerNota(AResposta); }

void TVozuNFSeProviderISSCambe::PrepararConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& AResposta) {
  const TInfConsultaNFSe& inf = AResposta.InfConsultaNFSe();
  std::string filtro;
  if (inf.tpConsulta == TtpConsulta::tcPorFaixa) {
    if (inf.NumeroIniNFSe.empty()) {
      Erro(AResposta, "X105", "Número Inicial da NFSe não informado.");
      return;
    }
    if (inf.NumeroFinNFSe.empty()) {
      Erro(AResposta, "X106", "Número Final da NFSe não informado.");
      return;
    }
    filtro = "<faixaNumero><numeroInicial>" + fnd::EscaparTextoXml(inf.NumeroIniNFSe) + "</numeroInicial><numeroFinal>" +
             fnd::EscaparTextoXml(inf.NumeroFinNFSe) + "</numeroFinal><tipoFaixa>1</tipoFaixa></faixaNumero>";
  } else {
    const std::string inicio = inf.DataInicial > 0 ? DataISO(inf.DataInicial) : std::string();
    const std::string fim = inf.DataFinal > 0 ? DataISO(inf.DataFinal) : std::string();
    if (!inicio.empty() && !fim.empty())
      filtro = "<faixaData><dataInicial>" + inicio + "</dataInicial><dataFinal>" + fim +
               "</dataFinal><tipoFaixa>1</tipoFaixa></faixaData>";
  }
  AResposta.Metodo = TMetodo::tmConsultarNFSePorFaixa;
  AResposta.SetXmlEnvio("<servicosTomados>2</servicosTomados>" + filtro + "<dadosPrestador><prestadorCMC>" +
                        fnd::OnlyNumber(InscMunEmitente()) + "</prestadorCMC></dadosPrestador>");
}

void TVozuNFSeProviderISSCambe::TratarRetornoConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& AResposta) {
  LerNota(AResposta);
}

void TVozuNFSeProviderISSCambe::ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta,
                                                       const std::string& ALista, const std::string& AMensagem) {
  const TVozuXmlNode* lista = Filho(ARaiz, ALista);
  if (lista == nullptr) return;
  for (const TVozuXmlNode* item : lista->ChildNodes().FindAllLocal(AMensagem)) {
    const std::string mensagem = Texto(item, "Mensagem");
    if (mensagem.empty()) continue;
    TNFSeEventoCollectionItem& e = *AResposta.Erros().New();
    e.Codigo = Texto(item, "Codigo");
    e.Descricao = mensagem;
    e.Correcao = Texto(item, "Correcao");
  }
}

void TVozuNFSeProviderISSCambe::LerNota(TNFSeWebserviceResponse& AResposta) {
  try {
    TVozuXmlDocument doc;
    TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
    if (raiz == nullptr) return;
    ProcessarMensagemErros(raiz, AResposta, "ListaMensagemRetorno", "MensagemRetorno");
    AResposta.Sucesso = AResposta.Erros().Count() == 0;
    const TVozuXmlNode* id = Filho(
        Filho(Filho(Filho(Filho(raiz, "ListaDadosNFSeInfo"), "DadosNFSe"), "EspelhoXML"), "NFSe"), "identificacaoNFSe");
    if (id == nullptr) return;
    AResposta.NumeroNota = Texto(id, "numero");
    AResposta.Link = vero::rtl::StringReplace(Texto(id, "linkImpressao"), "&amp;", "&", vero::rtl::rfReplaceAll);
    TNotaFiscal* nota = Componente().NotasFiscais().FindByNFSe(AResposta.NumeroNota);
    TNotaFiscal& carregada = CarregarXmlNfse(nota, *raiz);
    SalvarXmlNfse(carregada, fnd::OnlyNumber(AResposta.NumeroNota));
  } catch (const std::exception& e) {
    Erro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

}  // namespace vero::documents::nfse
