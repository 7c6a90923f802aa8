#include "monitor/config/PortaPermitida.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <deque>
#include <filesystem>
#include <string_view>
#include <vector>

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/runtime/Trecho.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "monitor/config/ConfigChave.h"
#include "monitor/config/VeroRevaruzConfig.h"

namespace vero::monitor {

namespace {

namespace fs = std::filesystem;

bool ComecaCom(std::string_view texto, std::string_view inicio) {
  return texto.size() >= inicio.size() && vero::rtl::SameText(texto.substr(0, inicio.size()), inicio);
}

// COM1, LPT2: the device layers map these to /dev/ttyS0, /dev/lp1; any
// other text after the prefix would be opened as a file name.
bool PortaNumerada(std::string_view u, std::string_view prefixo) {
  if (!ComecaCom(u, prefixo) || u.size() == prefixo.size()) return false;
  for (char c : u.substr(prefixo.size()))
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// The name the kernel would reach: every symbolic link followed, also one
// whose target is missing (opening it to write creates the target, so it
// is no new file of its own folder), ".." taken from the folder reached so
// far. Past the first missing name the rest is taken as written. A
// relative name is the working folder's, where it would be opened.
fs::path Resolvido(const std::string& nome) {
  std::error_code ec;
  fs::path entrada = fs::absolute(fs::path(vero::rtl::NativePath(nome)), ec);
  if (ec || nome.empty()) return {};
  const fs::path relativo = entrada.relative_path();
  std::deque<fs::path> resto(relativo.begin(), relativo.end());
  fs::path atual = entrada.root_path();
  bool existe = true;
  for (int saltos = 0; !resto.empty();) {
    const fs::path parte = resto.front();
    resto.pop_front();
    if (parte.empty() || parte == ".") continue;
    if (parte == "..") {
      atual = atual.parent_path();
      continue;
    }
    fs::path proximo = atual / parte;
    struct stat st {};
    if (existe && ::lstat(proximo.c_str(), &st) != 0) existe = false;
    if (existe && S_ISLNK(st.st_mode)) {
      if (++saltos > 40) return {};  // a loop of links
      const fs::path alvo = fs::read_symlink(proximo, ec);
      if (ec) return {};
      const fs::path partes = alvo.relative_path();
      resto.insert(resto.begin(), partes.begin(), partes.end());
      if (alvo.is_absolute()) atual = alvo.root_path();
      continue;
    }
    atual = std::move(proximo);
  }
  return atual;
}

bool DentroDe(const fs::path& nome, const fs::path& pasta, bool aPropria = false) {
  if (nome.empty() || pasta.empty()) return false;
  auto n = nome.begin();
  for (auto p = pasta.begin(); p != pasta.end(); ++p, ++n) {
    if (p->empty()) continue;  // the trailing separator of "/a/b/"
    if (n == nome.end() || *n != *p) return false;
  }
  return aPropria || n != nome.end();
}

// The file name a port opens, when it opens one: "FILE:x" is x, and the
// USB layer opens "USB:/dev/…" (the text after "USB" and one separator)
// as it stands.
std::string NomeDoArquivo(const std::string& porta) {
  const std::string p = vero::rtl::Trim(porta);
  if (ComecaCom(p, "FILE:")) return p.substr(5);
  if (ComecaCom(p, "USB") && p.size() > 4 && (p[4] == '/' || p[4] == '\\')) return p.substr(4);
  return p;
}

}  // namespace

bool PortaEhCaminho(const std::string& porta) {
  const std::string p = vero::rtl::Trim(porta);
  if (p.empty() || p == "*") return false;
  if (ComecaCom(p, "USB")) return NomeDoArquivo(p) != p;
  for (std::string_view prefixo : {"NULL", "TCP:", "RAW:", "BTH:", "\\\\?\\usb", "DLL"})
    if (ComecaCom(p, prefixo)) return false;
  if (PortaNumerada(p, "COM") || PortaNumerada(p, "LPT")) return false;
  if (ComecaCom(p, "FILE:") || ComecaCom(p, "COM") || ComecaCom(p, "LPT")) return true;
  return p.find_first_of("/\\") != std::string::npos || vero::rtl::EndsText(".TXT", p);
}

void ValidarPortaComando(const std::string& porta, const TMonitorConfig& config) {
  if (config.VeroRevaruz.Comandos_Remotos || !PortaEhCaminho(porta)) return;
  // A relative folder is the program's, never whatever folder it runs in.
  std::string pasta = vero::rtl::Trim(config.VeroRevaruz.Pasta_Saida_Portas);
  if (!pasta.empty() && !vero::rtl::NativePath(pasta).starts_with("/")) pasta = vero::foundation::ApplicationPath() + pasta;
  const std::string nome = NomeDoArquivo(porta);
  // Relative names would be resolved against whatever folder the program
  // runs in, so only full names are taken.
  if (vero::rtl::NativePath(nome).starts_with("/")) {
    const fs::path alvo = Resolvido(nome);
    struct stat st {};
    if (!alvo.empty() && ::stat(alvo.c_str(), &st) == 0 && S_ISCHR(st.st_mode)) return;
    if (!pasta.empty() && DentroDe(alvo, Resolvido(pasta))) return;
  }
  throw vero::rtl::Exception("Porta não permitida: " + vero::rtl::TrechoEntrada(vero::rtl::Trim(porta)) +
                             " (sem Comandos Remotos, use um dispositivo, TCP:, RAW:, USB ou um arquivo em " + pasta +
                             ")");
}

namespace {

// The folders a file of a command may be under: the home, the folders the
// families write to as configured, and those the owner lists.
std::vector<fs::path> PastasDeSaida(const TMonitorConfig& c) {
  std::vector<std::string> nomes = {vero::foundation::ApplicationPath(),
                                    c.VeroRevaruz.Pasta_Saida_Portas,
                                    c.DFe.Geral.PathSalvar,
                                    c.DFe.DANFE.PathPDF,
                                    c.DFe.Arquivos.PathNFe,
                                    c.DFe.Arquivos.PathInu,
                                    c.DFe.Arquivos.PathDPEC,
                                    c.DFe.Arquivos.PathEvento,
                                    c.DFe.Arquivos.PathArqTXT,
                                    c.DFe.Arquivos.PathDonwload,
                                    c.SAT.SAT.PathCFe,
                                    c.SAT.SAT.PathCFeCanc,
                                    c.SAT.SAT.PathCFeEnvio,
                                    c.BOLETO.DirArquivoBoleto,
                                    c.BOLETO.DirArquivoRemessa,
                                    c.BOLETO.DirArquivoRetorno,
                                    c.BOLETO.PathGravarRegistro,
                                    c.NCM.DirNCMSalvar,
                                    c.RFD.DirRFD};
  const std::string& lista = c.VeroRevaruz.Pastas_Permitidas;
  for (size_t i = 0; i <= lista.size();) {
    const size_t fim = std::min(lista.find(';', i), lista.size());
    nomes.push_back(lista.substr(i, fim - i));
    i = fim + 1;
  }
  std::vector<fs::path> r;
  for (const std::string& n : nomes) {
    const std::string pasta = vero::rtl::Trim(n);
    if (pasta.empty()) continue;
    const fs::path resolvida = Resolvido(PathPrograma(pasta));
    if (!resolvida.empty()) r.push_back(resolvida);
  }
  return r;
}

void ValidarCaminho(const std::string& caminho, const TMonitorConfig& config, bool pasta) {
  // No name at all is the component's to refuse.
  if (config.VeroRevaruz.Comandos_Remotos || vero::rtl::Trim(caminho).empty()) return;
  const fs::path alvo = Resolvido(vero::rtl::Trim(caminho));
  // The store itself is the owner's: written over, it could allow remote
  // commands; mailed out, it gives away the settings.
  const fs::path ini = Resolvido(config.NomeArquivo());
  bool permitido = !alvo.empty() && !(!ini.empty() && alvo == ini);
  if (permitido) {
    permitido = false;
    for (const fs::path& p : PastasDeSaida(config))
      if (DentroDe(alvo, p, pasta)) permitido = true;
  }
  if (!permitido)
    throw vero::rtl::Exception("Caminho não permitido: " + vero::rtl::TrechoEntrada(vero::rtl::Trim(caminho)) +
                               " (sem Comandos Remotos, só na pasta do programa, nas pastas configuradas ou nas "
                               "de [VeroRevaruz] Pastas_Permitidas)");
}

}  // namespace

void ValidarArquivoComando(const std::string& arquivo, const TMonitorConfig& config) {
  ValidarCaminho(arquivo, config, false);
}

void ValidarEnvioComando(const std::string& arquivo, const TMonitorConfig& config) {
  // A missing file sends nothing; the mail component says it is missing.
  std::error_code ec;
  if (!fs::exists(fs::path(vero::rtl::NativePath(vero::rtl::Trim(arquivo))), ec)) return;
  ValidarCaminho(arquivo, config, false);
}

void ValidarPastaComando(const std::string& pasta, const TMonitorConfig& config) {
  ValidarCaminho(pasta, config, true);
}

}  // namespace vero::monitor
