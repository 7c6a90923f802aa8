#include "monitor/command/VozuObjetoDFe.h"

namespace vero::monitor {

void TVozuObjetoDFe::DoAntesDeImprimir(bool mostrarPreview) const {
  if (OnAntesDeImprimir) OnAntesDeImprimir(mostrarPreview);
}

void TVozuObjetoDFe::DoConfiguraDABPe(bool gerarPDF, const std::string& parametro) const {
  if (OnConfiguraDABPe) OnConfiguraDABPe(gerarPDF, parametro);
}

void TVozuObjetoDFe::DoConfiguraDANFSe(bool gerarPDF, const std::string& parametro) const {
  if (OnConfiguraDANFSe) OnConfiguraDANFSe(gerarPDF, parametro);
}

void TVozuObjetoDFe::DoDepoisDeImprimir() const {
  if (OnDepoisDeImprimir) OnDepoisDeImprimir();
}

void TVozuObjetoDFe::DoConfiguraDANFe(bool gerarPDF, const std::string& parametro) const {
  if (OnConfiguraDANFe) OnConfiguraDANFe(gerarPDF, parametro);
}

void TVozuObjetoDFe::DoValidarIntegrador(const std::string& chave) const {
  if (OnValidarIntegrador) OnValidarIntegrador(chave);
}

void TVozuObjetoDFe::DoConfiguraDACTe(bool gerarPDF, const std::string& parametro) const {
  if (OnConfiguraDACTe) OnConfiguraDACTe(gerarPDF, parametro);
}

void TVozuObjetoDFe::DoConfiguraExtratoSAT(const std::string& parametro, bool gerarPDF) const {
  if (OnConfiguraExtratoSAT) OnConfiguraExtratoSAT(parametro, gerarPDF);
}

std::string TVozuObjetoDFe::DoTextoAdicionalResposta() const {
  std::string texto;
  if (OnTextoAdicionalResposta) OnTextoAdicionalResposta(texto);
  return texto;
}

std::string TVozuObjetoDFe::DoSubstituirVariaveis(const std::string& texto) const {
  if (OnSubstituirVariaveis) return OnSubstituirVariaveis(texto);
  return texto;
}

void TVozuObjetoDFe::ImprimirEntreGanchos(bool mostrarPreview, const std::function<void()>& imprimir) const {
  DoAntesDeImprimir(mostrarPreview);
  try {
    imprimir();
  } catch (...) {
    DoDepoisDeImprimir();
    throw;
  }
  DoDepoisDeImprimir();
}

}  // namespace vero::monitor
