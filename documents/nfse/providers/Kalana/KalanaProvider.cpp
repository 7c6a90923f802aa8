#include "documents/nfse/providers/Kalana/KalanaProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using A = TVozuNFSeXAutenticacao;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, Membro<&G::UseCertificateHTTP>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerCertificado>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerChaveAcesso>(), "1"),
};

constexpr std::string_view kChave = "<Chave>{ChaveAcesso}</Chave>";

// The message's inner elements under "wsn:" + the element, the key first
// (after them in the situation query).
constexpr TOperacaoSoap SemRaiz(TMetodo m, std::string_view elemento, std::string_view resposta,
                                bool chaveDepois = false) {
  return {.Metodo = m, .Operacao = elemento, .Prefixo = "wsn", .NameSpace = TLocalNameSpace::NoEnvelope,
          .Forma = TFormaMensagem::Inline, .Resposta1 = resposta, .Antes = chaveDepois ? std::string_view() : kChave,
          .Depois = chaveDepois ? kChave : std::string_view(), .SemRaiz = true};
}
// Header and message escaped in "wsn:" + the operation + "Request"; the
// envelope declares wsn for these too.
constexpr TOperacaoSoap Escapada(TMetodo m, std::string_view operacao, std::string_view resposta) {
  return {.Metodo = m, .Operacao = operacao, .Sufixo = "Request", .Prefixo = "wsn",
          .NameSpace = TLocalNameSpace::NoEnvelope, .ArgCabecalho = "nfseCabecMsg", .ArgMensagem = "nfseDadosMsg",
          .Forma = TFormaMensagem::Escapada, .Resposta1 = "outputXML", .Resposta2 = resposta};
}
constexpr TOperacaoSoap kOperacoes[] = {
    SemRaiz(TMetodo::tmRecepcionar, "EnviarLoteRpsEnvio", "EnviarLoteRpsResposta"),
    SemRaiz(TMetodo::tmConsultarLote, "ConsultarLoteRpsEnvio", "ConsultarLoteRpsResposta"),
    SemRaiz(TMetodo::tmConsultarSituacao, "ConsultarSituacaoLoteRpsEnvio", "ConsultarSituacaoLoteRpsResposta", true),
    SemRaiz(TMetodo::tmConsultarNFSePorRps, "ConsultarNfsePorRpsEnvio", "ConsultarNfsePorRpsResposta"),
    Escapada(TMetodo::tmConsultarNFSe, "ConsultarNfse", "ConsultarNfseResposta"),
    Escapada(TMetodo::tmCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"),
};
constexpr TDefinicaoClienteSoap kCliente{
    .Operacoes = kOperacoes,
    .Limpeza = kLimpezaTexto,
    .FonteNameSpace = TFonteNameSpace::NameSpaceCidade,
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve100};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoKalana{
    .Geral = kGeral,
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_Kalana",
    .Leitor = "TNFSeR_Kalana",
};

}  // namespace vero::documents::nfse
