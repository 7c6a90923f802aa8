#include "monitor/nfe/MetodosConsultaNFe.h"

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/nfe/VozuNFeNotasFiscais.h"
#include "documents/nfe/VozuNFeWebServices.h"
#include "monitor/dfe/DFeRespostas.h"
#include "monitor/nfe/NFeConsultaRespostas.h"
#include "monitor/nfe/NFeRespostas.h"
#include "monitor/nfe/VozuCarregarNFe.h"

namespace vero::monitor::nfe {

void TMetodoStatusServico::Execute() {
  Dono().DoValidarIntegrador("");
  NFe().WebServices().StatusServico().Executar();
  TStatusServicoResposta r(Tipo(), TVozuLibCodificacao::codUTF8);
  r.Processar(NFe());
  ResponderRegistro(r.Msg, r);
}

void TMetodoConsultarNFe::Execute() {
  const std::string documento = Param(0);
  const bool extrairEventos = ParamBool(1);
  auto& notas = NFe().NotasFiscais();
  notas.Clear();
  TVozuCarregarNFe carregar(NFe(), documento, false);
  auto& servico = NFe().WebServices().Consulta();
  servico.ExtrairEventos = extrairEventos;
  const bool carregada = notas.Count() > 0;
  std::string chave;
  if (carregada)
    chave = vero::documents::ExtrairChaveAcesso(notas.Items(0).NFe().infNFe.Id);
  else if (documento.size() == 44 && vero::documents::ValidarChaveAcesso(documento))
    chave = documento;
  else
    throw vero::rtl::Exception("Parâmetro inválido. Chave do NFe inválida ou arquivo não encontrado.");
  servico.SetchNFe(chave);
  Dono().DoValidarIntegrador(chave);
  servico.Executar();
  TConsultaNFeResposta r(Tipo(), TVozuLibCodificacao::codUTF8);
  r.Processar(NFe());
  ResponderRegistro(r.Msg, r);
  if (!carregada) {
    if (NFe().Configuracoes().Geral().Salvar()) Acrescentar("\r\nArquivo=" + PathSalvar() + documento + "-sit.xml");
  } else if (!notas.Items(0).NomeArq().empty()) {
    Acrescentar("\r\nArquivo=" + notas.Items(0).NomeArq());
  }
}

void TMetodoReciboNFe::Execute() {
  const std::string recibo = Param(0);
  auto& servico = NFe().WebServices().Recibo();
  servico.SetRecibo(recibo);
  Dono().DoValidarIntegrador("");
  servico.Executar();
  dfe::TReciboResposta r("NFe", Tipo(), TVozuLibCodificacao::codUTF8);
  r.Processar(servico.Retorno(), recibo);
  ResponderRegistro(r.XMotivo, r);
  // The file the service really saved its answer in.
  if (!servico.NomeArquivoResposta.empty()) Acrescentar("\r\nArquivo=" + PathSalvar() + servico.NomeArquivoResposta);
}

void TMetodoConsultaCadastro::Execute() {
  const bool porIE = ParamBool(2);
  const std::string documento = Param(1);
  auto& servico = NFe().WebServices().ConsultaCadastro();
  servico.UF = Param(0);
  if (porIE)
    servico.SetIE(documento);
  else if (documento.size() < 12)
    servico.SetCPF(documento);
  else
    servico.SetCNPJ(documento);
  Dono().DoValidarIntegrador("");
  servico.Executar();
  dfe::TConsultaCadastroResposta r(Tipo(), TVozuLibCodificacao::codUTF8);
  r.Processar(servico.RetConsCad());
  ResponderRegistro(r.Msg, r);
}

void TMetodoInutilizarNFe::Execute() {
  const int ano = ParamInt(2, 0), modelo = ParamInt(3, 0), serie = ParamInt(4, 0);
  const int inicial = ParamInt(5, 0), final_ = ParamInt(6, 0);
  Dono().DoValidarIntegrador(std::string(20, '0') + vero::rtl::IntToStr(modelo));
  NFe().WebServices().Inutiliza(Param(0), Param(1), ano, modelo, serie, inicial, final_);
  TInutilizarNFeResposta r(Tipo(), TVozuLibCodificacao::codUTF8);
  r.Processar(NFe());
  ResponderRegistro(r.Msg, r);
}

}  // namespace vero::monitor::nfe
