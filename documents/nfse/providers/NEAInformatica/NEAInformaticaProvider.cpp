#include "documents/nfse/providers/NEAInformatica/NEAInformaticaProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/nfse/providers/GestaoISS/GestaoISSProvider.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    // Line breaks of the service description travel as this character.
    pv::Valor<G>(TI::Texto, Membro<&G::QuebradeLinha>(), "|"),
};

constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view parametro,
                           std::string_view resposta) {
  return {.Metodo = m, .Operacao = operacao, .Prefixo = "nfse", .NameSpace = TLocalNameSpace::NoEnvelope,
          .ArgMensagem = parametro, .Forma = TFormaMensagem::CDATA, .Acao = TFormaAcao::Nenhuma,
          .Resposta1 = "outputXML", .Resposta2 = resposta};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsEnvio", "RecepcionarLoteRpsResponse"),
    Op(TMetodo::tmRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoEnvio",
       "RecepcionarLoteRpsSincronoResponse"),
    Op(TMetodo::tmGerar, "GerarNfse", "GerarNfseEnvio", "GerarNfseResponse"),
    Op(TMetodo::tmConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsEnvio", "ConsultarLoteRpsResponse"),
    // The system's own spelling, not the message's "ConsultarNfseFaixaEnvio".
    Op(TMetodo::tmConsultarNFSePorFaixa, "ConsultarNfsePorFaixa", "ConsultarNfsePorFaixaEnvio",
       "ConsultarNfsePorFaixaResponse"),
    Op(TMetodo::tmConsultarNFSePorRps, "ConsultarNfsePorRps", "ConsultarNfsePorRpsEnvio", "ConsultarNfsePorRpsResponse"),
    Op(TMetodo::tmConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado", "ConsultarNfseServicoPrestadoEnvio",
       "ConsultarNfseServicoPrestadoResponse"),
    Op(TMetodo::tmConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado", "ConsultarNfseServicoTomadoEnvio",
       "ConsultarNfseServicoTomadoResponse"),
    Op(TMetodo::tmCancelarNFSe, "CancelarNfse", "CancelarNfseEnvio", "CancelarNfseResponse"),
    Op(TMetodo::tmSubstituirNFSe, "SubstituirNfse", "SubstituirNfseEnvio", "SubstituirNfseResponse"),
};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceServicoABRASF,
    .NameSpaceHomologacao = kNameSpaceServicoABRASF,
    .Operacoes = kOperacoes,
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve200};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoNEAInformatica200{
    .Geral = kGeral,
    .Assinar = pv::kAssinaAteGerar,
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_NEAInformatica200",
    .Leitor = "TNFSeR_ABRASFv2",
};

}  // namespace vero::documents::nfse
