#pragma once
// Command object of the document and boleto families: the hooks through
// which their commands let the main window prepare printing and reports,
// the state integrator and the e-mail texts. Every hook is optional.

#include <functional>
#include <string>

#include "monitor/command/VozuObjeto.h"

namespace vero::monitor {

class TVozuObjetoDFe : public TVozuObjeto {
 public:
  using TVozuObjeto::TVozuObjeto;

  // Assigned by the main window; empty ones are skipped.
  std::function<void(bool mostrarPreview)> OnAntesDeImprimir;
  std::function<void(bool gerarPDF, const std::string& parametro)> OnConfiguraDABPe;
  std::function<void(bool gerarPDF, const std::string& parametro)> OnConfiguraDANFSe;
  std::function<void()> OnDepoisDeImprimir;
  std::function<void(bool gerarPDF, const std::string& parametro)> OnConfiguraDANFe;
  std::function<void(const std::string& chave)> OnValidarIntegrador;
  std::function<void(bool gerarPDF, const std::string& parametro)> OnConfiguraDACTe;
  std::function<void(const std::string& parametro, bool gerarPDF)> OnConfiguraExtratoSAT;
  std::function<void(std::string& texto)> OnTextoAdicionalResposta;
  std::function<std::string(const std::string& texto)> OnSubstituirVariaveis;

  // Commands call these, never the hooks: each calls its hook only when it
  // is assigned. Public because the command classes are not descendants.
  void DoAntesDeImprimir(bool mostrarPreview) const;
  void DoConfiguraDABPe(bool gerarPDF, const std::string& parametro) const;
  void DoConfiguraDANFSe(bool gerarPDF, const std::string& parametro) const;
  void DoDepoisDeImprimir() const;
  void DoConfiguraDANFe(bool gerarPDF, const std::string& parametro) const;
  void DoValidarIntegrador(const std::string& chave) const;
  void DoConfiguraDACTe(bool gerarPDF, const std::string& parametro) const;
  void DoConfiguraExtratoSAT(const std::string& parametro, bool gerarPDF) const;
  // The text to append to the answer; empty without a hook.
  std::string DoTextoAdicionalResposta() const;
  // The text with its variables replaced; unchanged without a hook.
  std::string DoSubstituirVariaveis(const std::string& texto) const;
  // The print between the window's hooks; the second runs also when the
  // print fails.
  void ImprimirEntreGanchos(bool mostrarPreview, const std::function<void()>& imprimir) const;
};

}  // namespace vero::monitor
