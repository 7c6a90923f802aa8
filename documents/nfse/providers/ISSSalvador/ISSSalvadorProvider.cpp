#include "documents/nfse/providers/ISSSalvador/ISSSalvadorProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "documents/nfse/VozuNFSeX.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using S = TVozuNFSeXServicosDispobilizados;
using SC = TConfigSchemas;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Texto, Membro<&G::NomeAtributoId>(), "id"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::CancelarNfse>(), "0"),
};
constexpr TDescricaoCampo<SC> kSchemas[] = {
    pv::Valor<SC>(TI::Inteiro, Membro<&SC::Validar>(), "0"),
};

// "<tem:<op>><tem:<arg>>CDATA</tem:<arg>></tem:<op>>", the prefix declared
// on the envelope, the action T + interface + "/" + operation.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view argumento, std::string_view acao,
                           std::string_view resposta1, std::string_view resposta2) {
  return {.Metodo = m, .Operacao = operacao, .Prefixo = "tem", .NameSpace = TLocalNameSpace::NoEnvelope,
          .ArgMensagem = argumento, .Forma = TFormaMensagem::CDATA, .Acao = TFormaAcao::Modelo, .TextoAcao = acao,
          .Resposta1 = resposta1, .Resposta2 = resposta2};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar, "EnviarLoteRPS", "tem:loteXML", "{NameSpace}IEnvioLoteRPS/{Operacao}",
       "EnviarLoteRPSResult", "EnviarLoteRpsResposta"),
    Op(TMetodo::tmConsultarLote, "ConsultarLoteRPS", "tem:loteXML", "{NameSpace}IConsultaLoteRPS/{Operacao}",
       "ConsultarLoteRPSResult", "ConsultarLoteRpsResposta"),
    Op(TMetodo::tmConsultarSituacao, "ConsultarSituacaoLoteRPS", "tem:loteXML",
       "{NameSpace}IConsultaSituacaoLoteRPS/{Operacao}", "ConsultarSituacaoLoteRPSResult",
       "ConsultarSituacaoLoteRpsResposta"),
    Op(TMetodo::tmConsultarNFSePorRps, "ConsultarNfseRPS", "tem:consultaxml", "{NameSpace}IConsultaNfseRPS/{Operacao}",
       "ConsultarNfseRPSResult", "ConsultarNfseRpsResposta"),
    Op(TMetodo::tmConsultarNFSe, "ConsultarNfse", "tem:consultaxml", "{NameSpace}IConsultaNfse/{Operacao}",
       "ConsultarNfseResult", "ConsultarNfseResposta"),
};
// The answer comes escaped.
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceISSSalvador,
    .NameSpaceHomologacao = kNameSpaceISSSalvador,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpezaTexto,
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve100};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoISSSalvador{
    .Geral = kGeral,
    .Assinar = pv::kAssinaAteGerar,
    .Schemas = kSchemas,
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_ISSSalvador",
    .Leitor = "TNFSeR_ISSSalvador",
};

void TVozuNFSeProviderISSSalvador::PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  AdicionarErro(AResposta, "X001", "Serviço não implementado pelo Provedor.");
  Componente().SetStatus(TStatusNFSeX::stNFSeOcioso);
}

void TVozuNFSeProviderISSSalvador::TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) {
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
  if (raiz == nullptr) return;
  ProcessarMensagemErros(raiz, AResposta);
  AResposta.Sucesso = AResposta.Erros().Count() == 0;
  const TVozuXmlNode* data = raiz->ChildNodes().FindLocal("DataRecebimento");
  AResposta.Data = data == nullptr ? 0 : LerConteudoTag(data, TFormatoCampo::fcDataBr).AsDateTime();
  const TVozuXmlNode* protocolo = raiz->ChildNodes().FindLocal("Protocolo");
  AResposta.Protocolo = protocolo == nullptr ? std::string() : vero::rtl::Trim(protocolo->Content());
}

}  // namespace vero::documents::nfse
