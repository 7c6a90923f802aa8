#pragma once
// What the ECF commands need of the Bloco X component: its XML signer, its
// request files and its web services. The commands reach it only through
// this interface, so they work (and are tested) before that component
// exists; the program links none yet and the commands then refuse.

#include <cstdint>
#include <string>

namespace vero::monitor::ecf {

// The request files and, one to one, the web services that take them.
enum class TBlocoXRequisicao : uint8_t {
  ConsultarProcessamentoArquivo,
  ReprocessarArquivo,
  CancelarArquivo,
  ConsultarHistoricoArquivo,
  DownloadArquivo,
  ListarArquivos,
  ConsultarPendenciasContribuinte,
  ConsultarPendenciasDesenvolvedorPafEcf,
};

// What a web service leaves after running.
struct TBlocoXResultado {
  bool Sucesso = false;
  std::string Resposta;  // the answer text
  std::string Mensagem;  // the error message
};

class EcfBlocoX {
 public:
  virtual ~EcfBlocoX() = default;

  // The component's XML signer over the document element and the signed
  // element, with no further options; raises when it cannot sign.
  virtual std::string AssinarXML(const std::string& XML, const std::string& DocElemento,
                                 const std::string& InfElemento) = 0;

  // The request file of the kind with its main value (receipt, state
  // registration or developer's CNPJ) and reason, generated and signed;
  // returns the signed request.
  virtual std::string GerarRequisicao(TBlocoXRequisicao Tipo, const std::string& Valor, const std::string& Motivo,
                                      bool RemoverDeclaracao) = 0;

  // The sending service with this XML (it forgets its compressed copy when
  // the XML differs from the one it held), run.
  virtual TBlocoXResultado Transmitir(const std::string& XML) = 0;

  // The web service of the kind with the XML, in a CDATA section or not,
  // run.
  virtual TBlocoXResultado Executar(TBlocoXRequisicao Tipo, const std::string& XML, bool UsarCDATA) = 0;
};

}  // namespace vero::monitor::ecf
