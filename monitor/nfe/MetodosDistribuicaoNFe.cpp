#include "monitor/nfe/MetodosDistribuicaoNFe.h"

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/nfe/VozuNFeWebServices.h"
#include "monitor/dfe/DFeRespostas.h"

namespace vero::monitor::nfe {

void TMetodoDistribuicaoDFeBase::ConferirCNPJCPF(const std::string& documento) const {
  if (!vero::documents::CNPJouCPFValido(documento))
    throw vero::rtl::Exception("CNPJ/CPF " + documento + " inválido.");
}

void TMetodoDistribuicaoDFeBase::ResponderDistribuicao(bool deArquivo) {
  auto& servico = NFe().WebServices().DistribuicaoDFe();
  dfe::TDistribuicaoDFeResposta r(Tipo(), TVozuLibCodificacao::codUTF8);
  // The service keeps the name of an earlier call's last document: an
  // answer read from a file, or one without documents, names none.
  const bool semDocumentos = deArquivo || servico.RetDistDFeInt().docZip.Count() == 0;
  r.Processar(servico.RetDistDFeInt(), servico.Msg, semDocumentos ? std::string() : servico.NomeArq,
              servico.ListaArqs());
  Responder("\r\n" + r.GerarTexto());
}

void TMetodoDistribuicaoDFePorChaveNFe::Execute() {
  const int uf = ParamInt(0, 0);
  ConferirCNPJCPF(Param(1));
  Dono().DoValidarIntegrador("");
  NFe().DistribuicaoDFePorChaveNFe(uf, Param(1), Param(2));
  ResponderDistribuicao();
}

void TMetodoDistribuicaoDFePorNSU::Execute() {
  const int uf = ParamInt(0, 0);
  ConferirCNPJCPF(Param(1));
  Dono().DoValidarIntegrador("");
  NFe().DistribuicaoDFePorNSU(uf, Param(1), Param(2));
  ResponderDistribuicao();
}

void TMetodoDistribuicaoDFePorUltNSU::Execute() {
  const int uf = ParamInt(0, 0);
  ConferirCNPJCPF(Param(1));
  Dono().DoValidarIntegrador("");
  NFe().DistribuicaoDFePorUltNSU(uf, Param(1), Param(2));
  ResponderDistribuicao();
}

void TMetodoDistribuicaoDFe::Execute() {
  const int uf = ParamInt(0, 0);
  const std::string arquivo = Param(5);
  if (!arquivo.empty()) {
    if (!vero::rtl::FileExists(arquivo))
      throw vero::rtl::Exception("Arquivo não encontrado ou inacessível [" + arquivo + "] ");
  } else {
    ConferirCNPJCPF(Param(1));
  }
  Dono().DoValidarIntegrador("");
  auto& servico = NFe().WebServices().DistribuicaoDFe();
  if (arquivo.empty()) {
    NFe().DistribuicaoDFe(uf, Param(1), Param(2), Param(3), Param(4));
  } else {
    servico.ListaArqs().Clear();
    servico.Clear();
    servico.RetDistDFeInt().docZip.Clear();
    auto& resposta = servico.RetDistDFeInt();
    resposta.LerArquivo(arquivo);
    // Entries that could not be read are answered with their reason; an
    // answer that could not be read at all is no answer to give.
    if (!resposta.LerXml()) {
      bool algumaEntrada = false;
      for (int i = 0; i < resposta.docZip.Count(); ++i) algumaEntrada |= !resposta.docZip.Items(i).Erro.empty();
      if (!algumaEntrada)
        throw vero::rtl::Exception("Arquivo " + arquivo + " não é uma resposta de distribuição de DF-e legível");
    }
    // Read from a file, no document was saved under a name.
    while (servico.ListaArqs().Count() < servico.RetDistDFeInt().docZip.Count()) servico.ListaArqs().Add("");
  }
  ResponderDistribuicao(!arquivo.empty());
}

}  // namespace vero::monitor::nfe
