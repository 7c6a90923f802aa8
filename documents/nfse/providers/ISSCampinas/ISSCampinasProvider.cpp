#include "documents/nfse/providers/ISSCampinas/ISSCampinasProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/GestaoISS/GestaoISSProvider.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
namespace fnd = vero::foundation;
using TI = TTipoIni;
using G = TConfigGeral;
using WS = TConfigWebServices;
using AS = TConfigAssinar;
using conv::TMetodo;

// ======== ABRASF 2.03 ========

// The line break is the four characters backslash, s, backslash, n.
constexpr TDescricaoCampo<G> kGeral203[] = {
    pv::Valor<G>(TI::Texto, Membro<&G::QuebradeLinha>(), "\\s\\n"),
};
constexpr TDescricaoCampo<WS> kWebServices203[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.03"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.03"),
};
// Every message signed but the query of NFS-e, which this service has not.
constexpr TDescricaoCampo<AS> kAssinar203[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::Rps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::LoteRps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::RpsGerarNFSe>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::ConsultarLote>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::ConsultarNFSeRps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::ConsultarNFSePorFaixa>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::ConsultarNFSeServicoPrestado>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::ConsultarNFSeServicoTomado>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::CancelarNFSe>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::RpsSubstituirNFSe>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::SubstituirNFSe>(), "1"),
};
constexpr TLimpeza kLimpeza203[] = {
    {TPassoLimpeza::ConverteANSItoUTF8},
    {TPassoLimpeza::RemoverDeclaracaoXML},
    {TPassoLimpeza::Base},
    {TPassoLimpeza::RemoverPrefixosDesnecessarios},
};
constexpr TDefinicaoClienteSoap kCliente203{
    .NameSpaceProducao = kNameSpaceServicoABRASF,
    .NameSpaceHomologacao = kNameSpaceServicoABRASF,
    .Operacoes = kOperacoesMensagemNoElementoABRASFv2,
    .Limpeza = kLimpeza203,
};
constexpr TVersaoNFSe kVersoes203[] = {TVersaoNFSe::ve203};

}  // namespace

std::string TextoAssinaturaRpsISSCampinas(const TNFSe& n, const std::string& ATributacao) {
  // The DSF text with the kind of the taker's document before that document.
  std::string t = TextoAssinaturaRpsISSDSF(n, ATributacao);
  const std::string documento = fnd::OnlyNumber(n.Tomador.IdentificacaoTomador.CNPJCPF);
  t.insert(t.size() - fnd::Poem_Zeros(documento, 14).size(),
           documento.size() == 11 ? "1" : documento.size() == 14 ? "2" : "3");
  return t;
}

// The settings, client and replies are the DSF ones.
extern const TDefinicaoProvedor kDefinicaoISSCampinas{
    .Escritor = "TNFSeW_ISSCampinas",
    .Leitor = "TNFSeR_ISSCampinas",
};

extern const TDefinicaoProvedor kDefinicaoISSCampinas203{
    .Geral = kGeral203,
    .WebServices = kWebServices203,
    .Assinar = kAssinar203,
    // No message carries a namespace.
    .DefinirNameSpace = true,
    .NameSpaceMensagens = "",
    .Versoes = kVersoes203,
    .Operacoes = &kCliente203,
    .Escritor = "TNFSeW_ISSCampinas203",
    .Leitor = "TNFSeR_ISSCampinas203",
};

std::string TVozuNFSeProviderISSCampinas::TextoAssinaturaRps(const TNFSe& ANFSe) {
  return TextoAssinaturaRpsISSCampinas(ANFSe, TipoTributacaoRPSToStr(ANFSe.TipoTributacaoRPS));
}

bool TVozuNFSeProviderISSCampinas::TransacaoDoLote(const TNotasFiscais& ANotas) { return ANotas.Transacao; }

}  // namespace vero::documents::nfse
