#include "monitor/dfe/NomeArquivoDFe.h"

#include <cctype>

#include "documents/core/dfe/ChaveAcesso.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::monitor::dfe {

std::string NomeSeguro(const std::string& id) {
  size_t i = 0;
  while (i < id.size() && std::isalpha(static_cast<unsigned char>(id[i]))) ++i;
  const size_t digitos = i;
  while (i < id.size() && std::isdigit(static_cast<unsigned char>(id[i]))) ++i;
  if (id.empty() || i != id.size() || digitos == id.size())
    throw vero::rtl::Exception("Identificador inválido para nome de arquivo: " + id);
  return id;
}

const std::string& SemPasta(const std::string& valor, const std::string& campo) {
  if (valor.find('/') != std::string::npos || valor.find('\\') != std::string::npos ||
      valor.find("..") != std::string::npos)
    throw vero::rtl::Exception(campo + " inválido: " + valor);
  return valor;
}

std::string ChaveDoId(const std::string& id) { return NomeSeguro(vero::documents::ExtrairChaveAcesso(NomeSeguro(id))); }

}  // namespace vero::monitor::dfe
