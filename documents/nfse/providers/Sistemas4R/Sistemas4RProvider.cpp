#include "documents/nfse/providers/Sistemas4R/Sistemas4RProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using MD = TConfigMsgDados;
using S = TVozuNFSeXServicosDispobilizados;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Texto, Membro<&G::QuebradeLinha>(), "&lt;br&gt;"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarLoteAssincrono>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarUnitario>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarFaixaNfse>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarServicoPrestado>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarServicoTomado>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::SubstituirNfse>(), "0"),
};
constexpr TDescricaoCampo<MD> kMsgDados[] = {
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::XmlRps, &TDocElement::ElementoInf>(), "Rps"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::XmlRps, &TDocElement::ElementoDoc>(), "Rps"),
};

// The message alone, escaped in "Entrada"; the element declares its bare
// namespace and the action is sent as it stands.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view elemento, std::string_view atributos,
                           std::string_view acao, std::string_view resposta) {
  return {.Metodo = m, .Operacao = elemento, .NameSpace = TLocalNameSpace::Nenhum, .ArgMensagem = "Entrada",
          .Forma = TFormaMensagem::Escapada, .Acao = TFormaAcao::Texto, .TextoAcao = acao, .Resposta1 = "Resposta",
          .Resposta2 = resposta, .Atributos = atributos};
}
constexpr std::string_view kAbrasf2 = " xmlns=\"Abrasf2\"";
constexpr std::string_view kAbrasfNFSe = " xmlns=\"AbrasfNFSe\"";
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionarSincrono, "RecepcionarLoteRpsSincrono.Execute", kAbrasf2,
       "Abrasf2action/ARECEPCIONARLOTERPSSINCRONO.Execute", "EnviarLoteRpsSincronoResposta"),
    // No "/" after "AbrasfNFSeaction": as the system names it.
    Op(TMetodo::tmConsultarLote, "ConsultarLoteRps.Execute", kAbrasfNFSe, "AbrasfNFSeactionACONSULTARLOTERPS.Execute",
       "ConsultarLoteRpsResposta"),
    Op(TMetodo::tmConsultarNFSePorRps, "ConsultarNfsePorRps.Execute", kAbrasf2,
       "Abrasf2action/ACONSULTARNFSEPORRPS.Execute", "ConsultarNfseRpsResposta"),
    Op(TMetodo::tmCancelarNFSe, "CancelarNfse.Execute", kAbrasf2, "Abrasf2action/ACANCELARNFSE.Execute",
       "CancelarNfseResposta"),
};
constexpr TOperacaoSoap kOperacoesHomologacao[] = {
    Op(TMetodo::tmRecepcionarSincrono, "hRecepcionarLoteRpsSincrono.Execute", kAbrasf2,
       "Abrasf2action/AHRECEPCIONARLOTERPSSINCRONO.Execute", "EnviarLoteRpsSincronoResposta"),
    Op(TMetodo::tmConsultarLote, "hConsultarLoteRps.Execute", kAbrasfNFSe, "AbrasfNFSeactionAHCONSULTARLOTERPS.Execute",
       "ConsultarLoteRpsResposta"),
    Op(TMetodo::tmConsultarNFSePorRps, "hConsultarNfsePorRps.Execute", kAbrasf2,
       "Abrasf2action/AHCONSULTARNFSEPORRPS.Execute", "ConsultarNfseRpsResposta"),
    Op(TMetodo::tmCancelarNFSe, "hCancelarNfse.Execute", kAbrasf2, "Abrasf2action/AHCANCELARNFSE.Execute",
       "CancelarNfseResposta"),
};
constexpr TLimpeza kLimpeza[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::LimparTextoRetorno},
    {TPassoLimpeza::ParseText},
    // An "&" the decoding let out is escaped again.
    {TPassoLimpeza::Substituir, "&", "&amp;"},
    {TPassoLimpeza::RemoverEspacosEntreTags},
};
constexpr TDefinicaoClienteSoap kCliente{
    .Operacoes = kOperacoes,
    .Limpeza = kLimpeza,
    .OperacoesHomologacao = kOperacoesHomologacao,
};

}  // namespace

extern const TDefinicaoProvedor kDefinicao4R200{
    .Geral = kGeral,
    .MsgDados = kMsgDados,
    .Assinar = pv::kAssinaRpsLoteCancelamento,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_Sistemas4R200",
    .Leitor = "TNFSeR_Sistemas4R200",
};

}  // namespace vero::documents::nfse
