// Writes the command reference (comandos.md) and the settings reference
// (ini.md) from the program's own tables: the command objects the main
// window makes, each with its method table, and the configuration store's
// key tables with the window's key-to-control map. With --conferir it also
// compares them with the files of a folder and fails when they differ.
//
//   vero_referencia --fontes <repository> --saida <folder> [--conferir <folder>]

#include <cxxabi.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/app/FrmVeroRevaruz.h"
#include "monitor/app/MapaChaves.h"
#include "monitor/app/paginas/Paginas.h"
#include "monitor/app/ObjetosComando.h"
#include "monitor/app/TabelaControles.h"
#include "monitor/app/UiHost.h"
#include "monitor/command/VozuCmd.h"
#include "monitor/command/VozuObjeto.h"
#include "monitor/config/ConfigChave.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "monitor/vozu/VozuObjetoVozu.h"
#include "monitor/tests/referencia/gerador/IniDocumentos.h"
#include "monitor/tests/referencia/gerador/LeituraFontes.h"
#include "monitor/tests/referencia/gerador/ProvedoresNFSe.h"

namespace fs = std::filesystem;

namespace vero::monitor::referencia {
namespace {

constexpr std::string_view kComandos = "comandos.md";
constexpr std::string_view kIni = "ini.md";
constexpr std::string_view kIniDocumentos = "ini-documentos.md";
constexpr std::string_view kPastaIniDocumentos = "ini-documentos";
constexpr std::string_view kProvedoresNFSe = "nfse-provedores.md";

std::string Demangle(const char* nome) {
  int estado = 0;
  char* d = abi::__cxa_demangle(nome, nullptr, nullptr, &estado);
  std::string r = estado == 0 && d != nullptr ? d : nome;
  std::free(d);
  return r;
}

// What follows the last "::" outside template arguments.
std::string SemNamespace(const std::string& nome) {
  size_t inicio = 0;
  int profundidade = 0;
  for (size_t i = 0; i + 1 < nome.size(); ++i) {
    if (nome[i] == '<') ++profundidade;
    else if (nome[i] == '>') --profundidade;
    else if (profundidade == 0 && nome[i] == ':' && nome[i + 1] == ':') inicio = i + 2;
  }
  return nome.substr(inicio);
}

std::string Parametros(const TLeitura& l) {
  if (!l.Encontrada) return "? (its code was not found)";
  std::string r;
  for (const auto& [posicao, nome] : l.Parametros) {
    if (!r.empty()) r += ", ";
    r += std::to_string(posicao + 1);
    if (!nome.empty()) r += " `" + nome + "`";
  }
  if (l.PosicaoCalculada) r += r.empty() ? "positions computed at run time" : "; more at computed positions";
  return r.empty() ? "none" : r;
}

std::string Quantos(size_t n, const std::string& nome) {
  return std::to_string(n) + " " + nome + (n == 1 ? "" : "s");
}

struct TLinha {
  std::string Metodo;
  std::string Classe;
  std::string Parametros;
  std::string Nota;
};

constexpr std::string_view kSemPermissao = "refused while remote commands are not permitted";

struct TFamilia {
  std::string Nome;
  std::string Objeto;
  std::string Pasta;
  std::vector<TLinha> Proprias;
  std::vector<std::string> Genericas;
};

std::vector<TFamilia> LerFamilias(TFrmVeroRevaruz& janela, const TFontes& fontes) {
  std::vector<TFamilia> r;
  TVozuCmd cmd;
  for (const TFamiliaComando& f : FamiliasComando()) {
    TFamilia familia;
    familia.Nome = std::string(f.Nome);
    TVozuObjeto* objeto = janela.ObjetoComando(f.Nome);
    if (objeto == nullptr) throw std::runtime_error("família sem objeto: " + familia.Nome);
    familia.Objeto = SemNamespace(Demangle(typeid(*objeto).name()));
    familia.Pasta = fontes.PastaDaClasse(familia.Objeto);
    const auto metodos = objeto->Metodos();
    const vero::rtl::TStringList& lista = objeto->ListaDeMetodos();
    for (size_t i = 0; i < metodos.size(); ++i) {
      TLinha linha{std::string(metodos[i].Nome), "", "", ""};
      if (familia.Nome == "VOZU" && TVozuObjetoVozu::PedePermissaoRemota(linha.Metodo)) linha.Nota = kSemPermissao;
      if (metodos[i].Classe == nullptr) {
        linha.Classe = "none";
        linha.Parametros = "none";
        linha.Nota = "runs nothing";
      } else {
        // Made only to learn its class; it runs nothing until Execute.
        const std::unique_ptr<TVozuMetodo> metodo = metodos[i].Classe(cmd, *objeto);
        linha.Classe = metodo->ClassName();
        linha.Parametros = Parametros(fontes.Leitura(linha.Classe, familia.Pasta));
      }
      familia.Proprias.push_back(std::move(linha));
    }
    for (int i = static_cast<int>(metodos.size()); i < lista.Count(); ++i) familia.Genericas.push_back(lista[i]);
    r.push_back(std::move(familia));
  }
  return r;
}

std::string Comandos(const std::vector<TFamilia>& familias) {
  std::map<std::string, const TLinha*> vozu;
  for (const TFamilia& f : familias)
    if (f.Nome == "VOZU")
      for (const TLinha& l : f.Proprias) vozu.emplace(l.Metodo, &l);

  std::ostringstream o;
  o << "# Command reference\n\n"
       "Generated by `vero_referencia` from the program's command tables: the command object the main window makes "
       "for each family, with its method table. Do not edit by hand; see the end of this file.\n\n"
       "A command is `OBJECT.method(p1, p2, ...)`; the method is looked up in the family's table without regard to "
       "case. A name of the generic set that the family lists after its own runs as the `VOZU` command of the same "
       "name.\n\n"
       "*Parameters read* are the positions (from 1) that the command's code reads from the line, as the "
       "generator finds them in the sources (the command class's `Execute`, or the one it inherits, and the "
       "functions and macros of its folder and of the command framework it calls), each with the name of the variable the code puts it in where it puts it in one. A position not "
       "read is ignored; one not given reads as empty. `none`: the code reads no parameter.\n\n";
  for (const TFamilia& f : familias)
    o << "- [" << f.Nome << "](#" << vero::rtl::LowerCase(f.Nome) << "): " << Quantos(f.Proprias.size(), "command")
      << (f.Genericas.empty() ? "" : ", " + std::to_string(f.Genericas.size()) + " generic") << "\n";
  for (const TFamilia& f : familias) {
    o << "\n## " << f.Nome << "\n\n";
    o << "Command object `" << f.Objeto << "`" << (f.Pasta.empty() ? "" : " (`" + f.Pasta + "`)") << ".\n\n";
    o << "| Method | Command class | Parameters read | Notes |\n|---|---|---|---|\n";
    for (const TLinha& l : f.Proprias)
      o << "| `" << l.Metodo << "` | `" << l.Classe << "` | " << l.Parametros << " | " << l.Nota << " |\n";
    for (const std::string& g : f.Genericas) {
      auto it = vozu.find(g);
      if (it == vozu.end()) {
        o << "| `" << g << "` | none | none | runs as `VOZU." << g << "`, which VOZU does not list |\n";
        continue;
      }
      const TLinha& l = *it->second;
      o << "| `" << g << "` | `" << l.Classe << "` | " << l.Parametros << " | runs as `VOZU." << g << "`"
        << (l.Nota.empty() ? "" : "; " + l.Nota) << " |\n";
    }
  }
  o << "\n## Regenerating\n\n"
       "`cmake --build <build folder> --target vero_docs` writes this file and `ini.md` to `<build folder>/docs/`; "
       "`<build folder>/bin/vero_referencia --fontes . --saida docs` (from the repository's root) writes them "
       "here. The test `referencia_atualizada` fails while the files here differ from what the tables give.\n";
  return o.str();
}

std::string Tipo(TTipoChave t) {
  switch (t) {
    case TTipoChave::Booleano: return "boolean";
    case TTipoChave::Inteiro: return "integer";
    case TTipoChave::Real: return "number";
    case TTipoChave::Texto: return "text";
    case TTipoChave::TextoCifrado: return "text, enciphered";
    case TTipoChave::TextoCifradoOuClaro: return "text, enciphered (a clear value is read too)";
  }
  return "?";
}

// The default as the file holds it: written the way the store writes its
// values (an enciphered key holds this text enciphered).
std::string Padrao(const TChaveConfig& c) {
  vero::rtl::TMemIniFile ini;
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, bool>) ini.WriteBool("s", "k", v);
        else if constexpr (std::is_same_v<T, int32_t>) ini.WriteInteger("s", "k", v);
        else if constexpr (std::is_same_v<T, double>) ini.WriteFloat("s", "k", v);
        else ini.WriteString("s", "k", v);
      },
      c.Padrao);
  std::string valor = ini.ReadString("s", "k", "");
  if (c.PadraoCaminho) return valor.empty() ? "empty" : "`" + valor + "` in the program's folder";
  return valor.empty() ? "empty" : "`" + valor + "`";
}

std::string Uso(TUsoChave u) {
  switch (u) {
    case TUsoChave::LidaEGravada: return "read, written";
    case TUsoChave::SoLida: return "read only: an older key, not written again";
    case TUsoChave::LidaSemGravar: return "read (another row writes it)";
    case TUsoChave::GravadaSemLer: return "written only (its value is read from another key)";
  }
  return "?";
}

std::string Escapar(std::string_view s) {
  std::string r;
  for (char c : s) {
    if (c == '|') r += "\\|";
    else r += c;
  }
  return r;
}

// A page as the window names it: a sub-page by its parent's caption and its
// own ("ECF › Parâmetros I"); a page outside the page table as it is.
std::string NomeDaPagina(std::string_view pagina) {
  const TDefPagina* p = EncontrarPagina(pagina);
  if (p == nullptr) return std::string(pagina);
  for (const TDefPagina& pai : TabelaPaginas()) {
    std::string_view internas = pai.Internas;
    while (!internas.empty()) {
      const size_t fim = internas.find('|');
      if (internas.substr(0, fim) == p->PageControl) return std::string(pai.Caption) + " › " + std::string(p->Caption);
      if (fim == std::string_view::npos) break;
      internas.remove_prefix(fim + 1);
    }
  }
  return std::string(p->Caption);
}

std::string Ini() {
  // The controls that show each key, with their page.
  std::map<std::string, std::string> paginas;
  for (const TDefControle& c : TabelaControles())
    paginas.emplace(vero::rtl::UpperCase(c.Nome), NomeDaPagina(c.Pagina));
  std::map<std::string, std::vector<std::string>> controles;
  for (const TMapaChave& m : MapaChaves()) {
    auto& lista = controles[vero::rtl::UpperCase(m.Secao) + "\n" + vero::rtl::UpperCase(m.Chave)];
    std::string nome = "`" + std::string(m.Controle) + "`";
    auto p = paginas.find(vero::rtl::UpperCase(m.Controle));
    if (p != paginas.end() && !p->second.empty()) nome += " (" + p->second + ")";
    if (std::find(lista.begin(), lista.end(), nome) == lista.end()) lista.push_back(nome);
  }

  // A key read into a second setting as well stands once, under its row.
  std::vector<std::string> secoes;
  std::map<std::string, std::vector<const TChaveConfig*>> porSecao;
  std::set<const TChaveConfig*> lidaDeNovo;
  for (TGrupoChaves grupo : TMonitorConfig::Grupos()) {
    for (const TChaveConfig& c : grupo()) {
      const std::string secao(c.Secao);
      if (!porSecao.contains(secao)) secoes.push_back(secao);
      auto& linhas = porSecao[secao];
      if (c.Uso == TUsoChave::LidaSemGravar) {
        auto antes = std::find_if(linhas.begin(), linhas.end(), [&](const TChaveConfig* o) {
          return vero::rtl::SameText(o->Chave, c.Chave) && o->Tipo == c.Tipo && o->Padrao == c.Padrao;
        });
        if (antes != linhas.end()) {
          lidaDeNovo.insert(*antes);
          continue;
        }
      }
      linhas.push_back(&c);
    }
  }

  std::ostringstream o;
  o << "# Settings file reference (VeroRevaruz.ini)\n\n"
       "Generated by `vero_referencia` from the configuration store's key tables (section, key, type, default) "
       "and the main window's key-to-control map. Do not edit by hand; see the end of this file.\n\n"
       "The store reads and writes the keys in this order. A key missing, empty or not readable as its type keeps "
       "its default. *Default* is the text the file holds for it (booleans as 1 and 0). *Control* is the control of "
       "the settings window that shows the key, with its page; keys without one are set in the file only.\n\n";
  for (const std::string& s : secoes)
    o << "- [[" << s << "]](#" << vero::rtl::LowerCase(s) << "): " << Quantos(porSecao[s].size(), "key") << "\n";
  for (const std::string& s : secoes) {
    o << "\n## " << s << "\n\n| Key | Type | Default | Use | Control |\n|---|---|---|---|---|\n";
    for (const TChaveConfig* c : porSecao[s]) {
      auto it = controles.find(vero::rtl::UpperCase(c->Secao) + "\n" + vero::rtl::UpperCase(c->Chave));
      std::string controle;
      if (it != controles.end())
        for (const std::string& n : it->second) controle += (controle.empty() ? "" : ", ") + n;
      o << "| `" << c->Chave << "` | " << Tipo(c->Tipo) << " | " << Escapar(Padrao(*c)) << " | " << Uso(c->Uso)
        << (lidaDeNovo.contains(c) ? "; read into a second setting too" : "") << " | "
        << (controle.empty() ? "none" : controle) << " |\n";
    }
  }
  o << "\n## Regenerating\n\n"
       "`cmake --build <build folder> --target vero_docs` writes this file and `comandos.md` to "
       "`<build folder>/docs/`; `<build folder>/bin/vero_referencia --fontes . --saida docs` (from the "
       "repository's root) writes them here. The test `referencia_atualizada` fails while the files here differ "
       "from what the tables give.\n";
  return o.str();
}

std::string Ler(const fs::path& arquivo);

// The index of the document families' INI references.
std::string IndiceIniDocumentos(const std::vector<TFamiliaIni>& familias) {
  std::ostringstream o;
  o << "# The document INI texts\n\n"
       "The commands that make a document from an INI text (`NFE.CriarNFe`, `CTE.CriarCTe`, "
       "`BOLETO.IncluirTitulos` and the others listed in each file) read the sections and keys below. Each "
       "family's file is generated by `vero_referencia` by running the family's own reader and XML writer, "
       "watched: the reader is given the family's example from `docs/exemplos/`, then, round after round, a "
       "text that fills every section it asked for and the example lacks, until it asks for nothing new. So "
       "a section is listed because the reader asks for it, and a key with the table row the reader reads it "
       "through. Do not edit them by hand.\n\n"
       "In each table: *Key* is the key, with the other names the reader takes for it (the first present "
       "wins); *Type* is how its text is read (a key missing, or not readable as its type, reads as its "
       "*Default*); *Element* is the XML element the writer fills from the same field, with its *Size* "
       "(characters, or digits and decimal places) and whether the layout requires it (*Required*: the "
       "writer writes it even when empty, and the schema then refuses the document). A key \"read by the "
       "reader's own code\" is not in a table: the reader reads it by name (a choice between groups, a "
       "list's end, a value it works out).\n\n"
       "A section whose name ends in digits that count (`[Produto001]`, `[DI001001]`) is the first of a list: "
       "its file says which key of the next section (`[Produto002]`) makes the reader go on; digits before a "
       "list's own counter are the counters of the sections it belongs to (`[DI001001]` is the first "
       "import declaration of item 001). Section and key names are read without regard to case. Where the "
       "default of an environment or emission-form key (`tpAmb`, `tpEmis`) is listed as `2` and `1`, it is the "
       "configured environment and emission form: the generator reads with homologation and the normal "
       "form.\n\n"
       "Which provider and layout version serves an NFS-e city: see [nfse-provedores.md](nfse-provedores.md).\n\n";
  for (const TFamiliaIni& f : familias)
    o << "- [" << f.Titulo << "](ini-documentos/" << f.Nome << ".md), example [" << f.Nome << ".ini](exemplos/"
      << f.Nome << ".ini)\n";
  o << "- [NFS-e layouts with keys of their own](ini-documentos/nfse-leiautes.md)\n";
  o << "\n## Regenerating\n\n"
       "`cmake --build <build folder> --target vero_docs` writes this file and the family files to "
       "`<build folder>/docs/`; `<build folder>/bin/vero_referencia --fontes . --saida docs` (from the "
       "repository's root) writes them here. The test `referencia_atualizada` fails while the files here "
       "differ from what the readers give.\n";
  return o.str();
}

std::string Ler(const fs::path& arquivo) {
  std::ifstream in(arquivo, std::ios::binary);
  if (!in) return {};
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Gravar(const fs::path& arquivo, const std::string& texto) {
  std::ofstream out(arquivo, std::ios::binary | std::ios::trunc);
  out << texto;
  if (!out.flush()) throw std::runtime_error("não foi possível gravar " + arquivo.string());
}

// The first line where the two differ (from 1), for the message.
size_t PrimeiraDiferenca(const std::string& a, const std::string& b) {
  size_t linha = 1;
  for (size_t i = 0; i < a.size() && i < b.size() && a[i] == b[i]; ++i)
    if (a[i] == '\n') ++linha;
  return linha;
}

// A program folder of its own for the window, removed at the end.
class TPastaTemporaria {
 public:
  TPastaTemporaria() {
    std::string modelo = (fs::temp_directory_path() / "vero-referencia-XXXXXX").string();
    if (::mkdtemp(modelo.data()) == nullptr) throw std::runtime_error("mkdtemp");
    fCaminho = modelo;
  }
  ~TPastaTemporaria() {
    std::error_code ec;
    fs::remove_all(fCaminho, ec);
  }
  const fs::path& Caminho() const { return fCaminho; }

 private:
  fs::path fCaminho;
};

int Executar(int argc, char** argv) {
  std::string fontes, saida, conferir;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view a = argv[i];
    if (a == "--fontes") fontes = argv[i + 1];
    else if (a == "--saida") saida = argv[i + 1];
    else if (a == "--conferir") conferir = argv[i + 1];
  }
  if (fontes.empty() || saida.empty()) {
    std::cerr << "uso: " << argv[0] << " --fontes <repositório> --saida <pasta> [--conferir <pasta>]\n";
    return 2;
  }

  const TFontes codigo = TFontes::DaArvore(fontes);
  std::string comandos, ini;
  {
    TPastaTemporaria home;
    ::setenv("VERO_HOME", home.Caminho().c_str(), 1);
    THeadlessHost host;
    auto janela = std::make_unique<TFrmVeroRevaruz>(host);
    janela->Timer1().SetEnabled(false);
    comandos = Comandos(LerFamilias(*janela, codigo));
    ini = Ini();
    janela.reset();
  }
  // Each family's reference, under its folder's name.
  std::vector<std::pair<std::string, std::string>> documentos{{std::string(kIniDocumentos), IndiceIniDocumentos(FamiliasIni())}};
  for (const TFamiliaIni& f : FamiliasIni()) {
    const std::string exemplo = Ler(fs::path(fontes) / "docs" / "exemplos" / (f.Nome + ".ini"));
    if (exemplo.empty()) throw std::runtime_error("exemplo ausente: docs/exemplos/" + f.Nome + ".ini");
    documentos.emplace_back(std::string(kPastaIniDocumentos) + "/" + f.Nome + ".md",
                            ReferenciaIni(f, exemplo, f.Nome + ".ini"));
  }
  documentos.emplace_back(std::string(kPastaIniDocumentos) + "/nfse-leiautes.md", LeiautesNFSe([&](const std::string& nome) {
                            return Ler(fs::path(fontes) / "docs" / "exemplos" / (nome + ".ini"));
                          }));
  documentos.emplace_back(std::string(kProvedoresNFSe),
                          TabelaProvedoresNFSe(Ler(fs::path(fontes) / kNotasProvedores)));

  fs::create_directories(saida);
  Gravar(fs::path(saida) / kComandos, comandos);
  Gravar(fs::path(saida) / kIni, ini);
  fs::create_directories(fs::path(saida) / kPastaIniDocumentos);
  for (const auto& [nome, texto] : documentos) Gravar(fs::path(saida) / nome, texto);
  if (conferir.empty()) return 0;

  std::vector<std::pair<std::string, const std::string*>> todos{{std::string(kComandos), &comandos},
                                                                {std::string(kIni), &ini}};
  for (const auto& [nome, texto] : documentos) todos.emplace_back(nome, &texto);
  bool iguais = true;
  for (const auto& [nome, texto] : todos) {
    const fs::path arquivo = fs::path(conferir) / nome;
    const std::string atual = Ler(arquivo);
    if (atual == *texto) continue;
    iguais = false;
    std::cerr << arquivo.string() << " differs from what the tables give now (first at line "
              << PrimeiraDiferenca(atual, *texto) << "; the new text is in " << (fs::path(saida) / nome).string()
              << ").\n";
  }
  if (!iguais) {
    std::cerr << "Regenerate the committed files with:\n  " << fs::absolute(argv[0]).string() << " --fontes "
              << fs::absolute(fontes).string() << " --saida " << fs::absolute(conferir).string() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace vero::monitor::referencia

int main(int argc, char** argv) {
  try {
    return vero::monitor::referencia::Executar(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "vero_referencia: " << e.what() << "\n";
    return 1;
  }
}
