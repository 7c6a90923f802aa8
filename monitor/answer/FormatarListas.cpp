#include "monitor/answer/FormatarListas.h"

#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::monitor {

std::string LinhaCertificado(const std::string& numeroSerie, const std::string& razaoSocial,
                             const std::string& cnpj, vero::rtl::TDateTime dataVenc,
                             const std::string& certificadora, const std::string& subjectName,
                             const std::string& issuerName) {
  return vero::rtl::Format("%s|%s|%s|%s|%s|%s|%s",
                           {numeroSerie, razaoSocial, cnpj, vero::foundation::FormatDateBr(dataVenc, "dd/mm/yyyy"),
                            certificadora, subjectName, issuerName}) +
         "\r\n";
}

std::string JuntarPortas(const vero::rtl::TStringList& portas) {
  std::string resultado;
  for (int i = 0; i < portas.Count(); ++i) resultado += portas[i] + "|";
  return resultado;
}

}  // namespace vero::monitor
