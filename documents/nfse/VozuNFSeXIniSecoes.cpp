/*
 * Builds numbered section names and writes the marks that accompany sections of the INI text: a
 * fixed marker key and, when Documentar is on, explanatory keys. The writing and reading contexts
 * take the line break from one helper, so both sides agree on it. Set prov before calling Quebra,
 * and ini before writing a mark.
 */
#include "documents/nfse/VozuNFSeXIniSecoes.h"

#include <string>

#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse {

namespace {

std::string Preencher(int n, int digitos) {
  std::string s = std::to_string(n);
  // 7 with 3 digits gives "007" and 1234 stays "1234"; zeros go in front of everything, so n must
  // not be negative.
  if (static_cast<int>(s.size()) < digitos) s.insert(0, static_cast<size_t>(digitos) - s.size(), '0');
  return s;
}

std::string QuebraDe(IVozuNFSeXProvider* prov) {
  const std::string& q = prov->GetConfigGeral().QuebradeLinha;
  return q.empty() ? std::string(";") : q;
}

}  // namespace

std::string SecaoNumerada(std::string_view base, int n, int digitos) {
  return std::string(base) + Preencher(n, digitos);
}

void TEscritaIniNFSe::PularLinha(std::string_view secao) { ini->WriteString(secao, "VozuPularLinha", "PL"); }

void TEscritaIniNFSe::DocumentarSecao(std::string_view secao, std::string_view texto) {
  if (Documentar) ini->WriteString(secao, "VozuDocO", "Seção Opcional que contem dados " + std::string(texto));
}

void TEscritaIniNFSe::DocumentarIndice(std::string_view base, int ultimo) {
  if (!Documentar) return;
  // The width comes from the last index: 999 gives 3 digits and puts the key in base + "001", 1000
  // gives 4.
  const int d = static_cast<int>(std::to_string(ultimo).size());
  ini->WriteString(SecaoNumerada(base, 1, d), "VozuDocI",
                   "O Indice varia de " + Preencher(1, d) + " até " + Preencher(ultimo, d) +
                       ", deve ser informado com " + std::to_string(d) + " digito(s).");
}

std::string TEscritaIniNFSe::Quebra() const { return QuebraDe(prov); }
std::string TLeituraIniNFSe::Quebra() const { return QuebraDe(prov); }

}  // namespace vero::documents::nfse
