#include "documents/nfse/providers/NotaInteligente/NotaInteligenteProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using S = TVozuNFSeXServicosDispobilizados;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "1"),  // meLoteAssincrono
    pv::Valor<G>(TI::Inteiro, Membro<&G::ConsultarNFSeAposCancelar>(), "0"),
    // Exactly the services its client has no operation for.
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarLoteSincrono>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarRps>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarFaixaNfse>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarServicoPrestado>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarServicoTomado>(), "0"),
};

// No answer path: the cleaned body is the reply, whatever its element.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao) {
  return {.Metodo = m, .Operacao = operacao, .NameSpace = TLocalNameSpace::Nenhum, .ArgMensagem = "Body",
          .Forma = TFormaMensagem::Escapada, .Acao = TFormaAcao::Texto, .TextoAcao = operacao};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar, "RecepcionarLoteRps"), Op(TMetodo::tmGerar, "GerarNfse"),
    Op(TMetodo::tmConsultarLote, "ConsultarLoteRps"), Op(TMetodo::tmCancelarNFSe, "CancelarNfse"),
    Op(TMetodo::tmSubstituirNFSe, "SubstituirNfse"),
};
// The environment's namespace is the envelope's default one, declared
// even when the city leaves it empty.
constexpr std::string_view kDeclaracoes[] = {"xmlns=\"{NameSpace}\""};
constexpr TLimpeza kLimpeza[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::RemoverEspacosEntreTags},
    {TPassoLimpeza::LimparTextoRetorno},
};
constexpr TDefinicaoClienteSoap kCliente{
    .Operacoes = kOperacoes,
    .Limpeza = kLimpeza,
    .FonteNameSpace = TFonteNameSpace::NameSpaceCidade,
    .Declaracoes = kDeclaracoes,
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve200};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoNotaInteligente200{
    .Geral = kGeral,
    .Assinar = pv::kAssinaAteRpsSubstituto,
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_NotaInteligente200",
    .Leitor = "TNFSeR_ABRASFv2",
};

}  // namespace vero::documents::nfse
