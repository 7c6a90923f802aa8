#include "documents/nfse/providers/Siat/SiatProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "1"),  // meLoteAssincrono
};

// The message escaped whole ("&" too, so its entities survive the
// service's decoding) in "mensagemXml"; the answer's element inside the
// return element.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view r1, std::string_view r2) {
  return {.Metodo = m, .Operacao = operacao, .Prefixo = "lot", .NameSpace = TLocalNameSpace::NoEnvelope,
          .ArgMensagem = "mensagemXml", .Forma = TFormaMensagem::Escapada, .Acao = TFormaAcao::Nenhuma,
          .Resposta1 = r1, .Resposta2 = r2};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar, "enviar", "enviarReturn", "RetornoEnvioLoteRPS"),
    Op(TMetodo::tmConsultarLote, "consultarLote", "consultarLoteReturn", "RetornoConsultaLote"),
    Op(TMetodo::tmConsultarNFSe, "consultarNota", "consultarNotaReturn", "RetornoConsultaNotas"),
    Op(TMetodo::tmCancelarNFSe, "cancelar", "cancelarReturn", "RetornoCancelamentoNFSe"),
};
// Decoded into elements; no prefix removed, no "&" escaped again.
constexpr TDefinicaoClienteSoap kCliente{
    .Operacoes = kOperacoes,
    .Limpeza = kLimpezaCompacta,
    .FonteNameSpace = TFonteNameSpace::NameSpaceCidade,
};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoSiat{
    .Geral = kGeral,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_Siat",
    .Leitor = "TNFSeR_Siat",
};

}  // namespace vero::documents::nfse
