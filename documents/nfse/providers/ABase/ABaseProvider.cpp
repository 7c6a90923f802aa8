#include "documents/nfse/providers/ABase/ABaseProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "documents/nfse/providers/RespostasAPIPropria.h"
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
using WS = TConfigWebServices;
using S = TVozuNFSeXServicosDispobilizados;
using PT = TVozuNFSeXParticularidades;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, Membro<&G::UseCertificateHTTP>(), "0"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "1"),  // meLoteAssincrono
    pv::Valor<G>(TI::Inteiro, Membro<&G::ConsultarNFSeAposCancelar>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarLoteSincrono>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarUnitario>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarFaixaNfse>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarServicoPrestado>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarServicoTomado>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::SubstituirNfse>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Particularidades, &PT::PermiteTagOutrasInformacoes>(), "1"),
};
constexpr TDescricaoCampo<WS> kWebServices[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.01"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.01"),
};

// The operation element declares its "nfs" prefix; header and message go
// escaped into its prefixed arguments.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view resultado,
                           std::string_view resposta) {
  return {.Metodo = m, .Operacao = operacao, .Prefixo = "nfs", .NameSpace = TLocalNameSpace::NoElemento,
          .ArgCabecalho = "nfs:nfseCabecMsg", .ArgMensagem = "nfs:nfseDadosMsg", .Forma = TFormaMensagem::Escapada,
          .Acao = TFormaAcao::NameSpaceOperacao, .Resposta1 = resultado, .Resposta2 = resposta};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar, "RecepcionarLoteRps", "RecepcionarLoteRpsResult", "EnviarLoteRpsResposta"),
    Op(TMetodo::tmConsultarLote, "ConsultaLoteRps", "ConsultaLoteRpsResult", "ConsultarLoteRpsResposta"),
    Op(TMetodo::tmConsultarNFSePorRps, "ConsultaNfseRps", "ConsultaNfseRpsResult", "ConsultarNfseRpsResposta"),
    Op(TMetodo::tmCancelarNFSe, "CancelaNfse", "CancelaNfseResult", "CancelarNfseResposta"),
};
constexpr TDefinicaoClienteSoap kCliente{
    .Operacoes = kOperacoes,
    .Limpeza = kLimpezaPadrao,
    .FonteNameSpace = TFonteNameSpace::NameSpaceCidade,
};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoABase201{
    .Geral = kGeral,
    .WebServices = kWebServices,
    .Assinar = pv::kAssinaAteRpsSubstituto,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_ABase201",
    .Leitor = "TNFSeR_ABRASFv2",
    .CabecalhoPadrao = true,
};

void TVozuNFSeProviderABase201::CarregarURL() {
  TVozuNFSeProviderABase201Base::CarregarURL();
  const TConfigWebServices& ws = GetConfigWebServices();
  const bool homologacao = GetConfigGeral().Ambiente == VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
  const std::string& ns = homologacao ? ws.Homologacao.XMLNameSpace : ws.Producao.XMLNameSpace;
  if (ns.empty()) return;
  SetXmlNameSpace(ns);
  GetConfigMsgDados().Cabecalho = GerarCabecalho("");
}

void TVozuNFSeProviderABase201::TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
  if (raiz == nullptr) return;
  ProcessarMensagemErros(raiz, AResposta, "ListaMensagemRetorno", "MensagemRetorno");
  AResposta.Sucesso = AResposta.Erros().Count() == 0;
  TVozuXmlNode* lista = Filho(raiz, "ListaNfse");
  TVozuXmlNode* comp = Filho(lista != nullptr ? lista : raiz, "CompNfse");
  if (comp == nullptr) {
    AdicionarErro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
    return;
  }
  TVozuXmlNode* inf = LerCompNfseConsultada(comp, AResposta, FormatoDataHora, FormatoDataEmissao,
                                            TConfirmacaoCanc::Exigida);
  if (inf == nullptr) return;
  TNotasFiscais& notas = Componente().NotasFiscais();
  TNotaFiscal* nota = notas.FindByNFSe(AResposta.NumeroNota);
  if (nota == nullptr) {
    TVozuXmlNode* idRps = Filho(inf, "IdentificacaoRps");
    if (idRps == nullptr) return;
    nota = notas.FindByRps(Texto(idRps, "Numero"));
  }
  GuardarNota(AResposta,
              {.NumeroNota = AResposta.NumeroNota,
               .CodigoVerificacao = AResposta.CodigoVerificacao,
               .Data = AResposta.Data},
              nota, *comp, vero::foundation::OnlyNumber(AResposta.NumeroNota), true);
}

}  // namespace vero::documents::nfse
