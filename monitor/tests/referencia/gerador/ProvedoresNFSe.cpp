#include "monitor/tests/referencia/gerador/ProvedoresNFSe.h"

#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "documents/nfse/RecursosNFSe.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/VozuNFSeXConversao.h"
#include "documents/nfse/providers/VozuNFSeXProviderManager.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::monitor::referencia {

namespace dn = vero::documents::nfse;
namespace conv = vero::documents::VozuNFSeXConversao;
using conv::TnfseProvedor;
using conv::TVersaoNFSe;

namespace {

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve100, TVersaoNFSe::ve101, TVersaoNFSe::ve102, TVersaoNFSe::ve103,
                                    TVersaoNFSe::ve200, TVersaoNFSe::ve201, TVersaoNFSe::ve202, TVersaoNFSe::ve203,
                                    TVersaoNFSe::ve204, TVersaoNFSe::ve302};

// One line of a CSV text: fields split at commas, a quoted field taking
// commas and doubled quotes.
std::vector<std::string> CamposCsv(std::string_view linha) {
  std::vector<std::string> r(1);
  bool aspas = false;
  for (size_t i = 0; i < linha.size(); ++i) {
    const char c = linha[i];
    if (aspas) {
      if (c == '"' && i + 1 < linha.size() && linha[i + 1] == '"') {
        r.back() += '"';
        ++i;
      } else if (c == '"') {
        aspas = false;
      } else {
        r.back() += c;
      }
    } else if (c == '"') {
      aspas = true;
    } else if (c == ',') {
      r.emplace_back();
    } else if (c != '\r') {
      r.back() += c;
    }
  }
  return r;
}

struct TNota {
  std::string Enderecos, Chaves, Texto;
};

// The notes by provider value; a name the program does not know is an
// error, so a renamed provider cannot lose its notes unseen.
std::map<TnfseProvedor, TNota> LerNotas(const std::string& texto) {
  std::map<TnfseProvedor, TNota> r;
  std::istringstream in(texto);
  std::string linha;
  std::getline(in, linha);
  if (CamposCsv(linha) != std::vector<std::string>{"provedor", "enderecos", "chaves", "nota"})
    throw std::runtime_error(std::string(kNotasProvedores) + ": cabeçalho inesperado");
  while (std::getline(in, linha)) {
    if (linha.empty() || linha == "\r") continue;
    std::vector<std::string> c = CamposCsv(linha);
    if (c.size() > 4) throw std::runtime_error(std::string(kNotasProvedores) + ": campos demais em " + c[0]);
    c.resize(4);
    const TnfseProvedor p = conv::StrToProvedor(c[0]);
    if (p == TnfseProvedor::proNenhum)
      throw std::runtime_error(std::string(kNotasProvedores) + ": provedor desconhecido " + c[0]);
    if (!r.emplace(p, TNota{c[1], c[2], c[3]}).second)
      throw std::runtime_error(std::string(kNotasProvedores) + ": provedor repetido " + c[0]);
  }
  return r;
}

// The address keys of a services section: a service's production address
// (the download page, namespaces and SOAP actions are not addresses).
bool TemEndereco(const vero::rtl::TMemIniFile& ini, const std::string& secao) {
  vero::rtl::TStringList chaves;
  ini.ReadSection(secao, chaves);
  for (int i = 0; i < chaves.Count(); ++i) {
    const std::string c = chaves[i];
    if (c.size() <= 3 || !vero::rtl::SameText(c.substr(0, 3), "Pro") || vero::rtl::SameText(c, "Provedor")) continue;
    const std::string resto = vero::rtl::UpperCase(c.substr(3));
    if (resto == "LINKURL" || resto == "NAMESPACE" || resto == "XMLNAMESPACE" || resto == "SOAPACTION") continue;
    if (!ini.ReadString(secao, c, "").empty()) return true;
  }
  return ini.ReadString(secao, "Params", "").find("URLProducao:") != std::string::npos;
}

// A city of the table as the component takes it: the version and the
// own-API flag its section and its provider's give.
struct TCidade {
  TVersaoNFSe Versao;
  bool APIPropria;
  bool Enderecos;
};

struct TLinhaLida {
  const dn::TLinhaProvedor* Registro;
  std::string Rotulo;
  dn::TVozuNFSeXAutenticacao Autenticacao;
  dn::TVozuNFSeXServicosDispobilizados Servicos;
  bool CertificadoHTTP = true;
  int Cidades = 0;
};

std::string Versao(TVersaoNFSe v) { return conv::VersaoNFSeToStr(v); }

// What a row's cell says when the rows differ: "1.00, 1.01: x; 2.04: y".
template <typename F>
std::string PorLinha(const std::vector<TLinhaLida>& linhas, F valor) {
  std::vector<std::pair<std::string, std::string>> grupos;
  for (const TLinhaLida& l : linhas) {
    const std::string v = valor(l);
    bool achou = false;
    for (auto& [rotulos, texto] : grupos)
      if (texto == v) {
        rotulos += ", " + l.Rotulo;
        achou = true;
      }
    if (!achou) grupos.emplace_back(l.Rotulo, v);
  }
  if (grupos.size() == 1) return grupos.front().second;
  std::string r;
  for (const auto& [rotulos, texto] : grupos) r += (r.empty() ? "" : "; ") + rotulos + ": " + texto;
  return r;
}

// The services a user counts on; missing ones are what the provider
// cannot do.
struct TServico {
  bool dn::TVozuNFSeXServicosDispobilizados::*Flag;
  const char* Nome;
  bool Basico;
};
using S = dn::TVozuNFSeXServicosDispobilizados;
constexpr TServico kServicos[] = {
    {&S::EnviarLoteAssincrono, "EnviarLoteAssincrono", true},
    {&S::EnviarLoteSincrono, "EnviarLoteSincrono", true},
    {&S::EnviarUnitario, "EnviarUnitario", true},
    {&S::ConsultarSituacao, "ConsultarSituacao", true},
    {&S::ConsultarLote, "ConsultarLote", true},
    {&S::ConsultarRps, "ConsultarRps", true},
    {&S::ConsultarNfse, "ConsultarNfse", true},
    {&S::CancelarNfse, "CancelarNfse", true},
    {&S::SubstituirNfse, "SubstituirNfse", true},
    {&S::ConsultarFaixaNfse, "ConsultarFaixaNfse", false},
    {&S::ConsultarServicoPrestado, "ConsultarServicoPrestado", false},
    {&S::ConsultarServicoTomado, "ConsultarServicoTomado", false},
    {&S::GerarToken, "GerarToken", false},
    {&S::EnviarEvento, "EnviarEvento", false},
    {&S::ConsultarEvento, "ConsultarEvento", false},
    {&S::ConsultarDFe, "ConsultarDFe", false},
    {&S::ConsultarParam, "ConsultarParam", false},
    {&S::ConsultarSeqRps, "ConsultarSeqRps", false},
    {&S::ConsultarLinkNfse, "ConsultarLinkNfse", false},
    {&S::ConsultarNfseChave, "ConsultarNfseChave", false},
    {&S::TestarEnvio, "TestarEnvio", false},
};

std::string Servicos(const S& s, bool basicos, bool oferecidos) {
  std::string r;
  for (const TServico& x : kServicos)
    if (x.Basico == basicos && (s.*x.Flag) == oferecidos) r += (r.empty() ? "" : ", ") + std::string(x.Nome);
  return r.empty() ? "none" : r;
}

std::string Chaves(const dn::TVozuNFSeXAutenticacao& a) {
  std::string r;
  auto mais = [&](const char* t) { r += (r.empty() ? "" : ", ") + std::string(t); };
  if (a.RequerLoginSenha) mais("`Usuario`, `Senha`");
  if (a.RequerChaveAcesso) mais("`ChaveAcesso`");
  if (a.RequerChaveAutorizacao) mais("`ChaveAutenticacao`");
  if (a.RequerFraseSecreta) mais("`FraseSecreta`");
  return r.empty() ? "none" : r;
}

std::string Escapar(std::string_view s) {
  std::string r;
  for (char c : s) r += c == '|' ? std::string("\\|") : std::string(1, c);
  return r;
}

}  // namespace

std::string TabelaProvedoresNFSe(const std::string& textoNotas) {
  const std::map<TnfseProvedor, TNota> notas = LerNotas(textoNotas);

  vero::rtl::TMemIniFile ini;
  ini.LoadFromText(std::string(dn::TabelaServicosNFSe().Texto()));

  // The cities by provider, read the way the component reads a city.
  std::map<TnfseProvedor, std::vector<TCidade>> cidades;
  std::set<TnfseProvedor> secaoComEnderecos;
  size_t semProvedor = 0;
  {
    vero::rtl::TStringList secoes;
    ini.ReadSections(secoes);
    for (int i = 0; i < secoes.Count(); ++i) {
      const std::string codigo = secoes[i];
      if (codigo.empty() || codigo.find_first_not_of("0123456789") != std::string::npos) {
        const TnfseProvedor p = conv::StrToProvedor(codigo);
        if (p != TnfseProvedor::proNenhum && TemEndereco(ini, codigo)) secaoComEnderecos.insert(p);
        continue;
      }
      const std::string nome = ini.ReadString(codigo, "Provedor", "");
      const TnfseProvedor p = conv::StrToProvedor(nome);
      if (p == TnfseProvedor::proNenhum) {
        ++semProvedor;
        continue;
      }
      bool ok = false;
      TVersaoNFSe versao = TVersaoNFSe::ve100;
      const std::string daCidade = ini.ReadString(codigo, "Versao", "");
      if (ini.SectionExists(nome)) {
        const std::string doProvedor = ini.ReadString(nome, "Versao", "1.00");
        versao = conv::StrToVersaoNFSe(ok, !daCidade.empty() && !doProvedor.empty() ? daCidade : doProvedor);
      } else {
        versao = conv::StrToVersaoNFSe(ok, daCidade.empty() ? std::string("1.00") : daCidade);
      }
      std::string params = ini.ReadString(codigo, "Params", "");
      if (params.find('*') == std::string::npos) params += ini.ReadString(nome, "Params", "");
      const bool api = params.find("APIPropria:") != std::string::npos &&
                       static_cast<int>(versao) < static_cast<int>(TVersaoNFSe::ve102);
      cidades[p].push_back({versao, api, TemEndereco(ini, codigo)});
    }
  }

  // The registry's rows by provider, in the enumeration's order.
  std::map<TnfseProvedor, std::vector<const dn::TLinhaProvedor*>> registro;
  for (const dn::TLinhaProvedor& l : dn::LinhasProvedores()) registro[l.Provedor].push_back(&l);

  dn::TVozuNFSeX nfse;
  std::ostringstream corpo;
  size_t quantos = 0;
  for (const auto& [provedor, linhas] : registro) {
    const std::string nome = std::string(conv::NomeProvedor(provedor)).substr(3);
    // The version a row of any version is made with: its section's.
    bool ok = false;
    const TVersaoNFSe daSecao = conv::StrToVersaoNFSe(ok, ini.ReadString(nome, "Versao", "1.00"));

    std::vector<TLinhaLida> lidas;
    for (const dn::TLinhaProvedor* l : linhas) {
      const bool qualquer = l->Versao == dn::kQualquerVersao;
      const TVersaoNFSe versao = qualquer ? daSecao : static_cast<TVersaoNFSe>(l->Versao);
      const bool api = l->APIPropria == 1;
      auto p = dn::TVozuNFSeXProviderManager::GetProvider(nfse, provedor, versao, api);
      if (!p) throw std::runtime_error(nome + ": a linha de " + std::string(l->Classe) + " não faz provedor");
      TLinhaLida lida{l, {}, p->GetConfigGeral().Autenticacao, p->GetConfigGeral().ServicosDisponibilizados};
      lida.CertificadoHTTP = p->GetConfigGeral().UseCertificateHTTP;
      if (api) {
        lida.Rotulo = qualquer ? std::string("own API") : "own API " + Versao(versao);
      } else if (!qualquer) {
        lida.Rotulo = Versao(versao);
      } else {
        // The versions the class takes; of any, those the table names.
        std::string aceitas;
        size_t n = 0;
        for (TVersaoNFSe v : kVersoes)
          if (p->VersaoSuportada(v) && dn::TVozuNFSeXProviderManager::ProcurarProvedor(provedor, v, false) == l) {
            aceitas += (aceitas.empty() ? "" : ", ") + Versao(v);
            ++n;
          }
        if (n == std::size(kVersoes)) {
          std::set<std::string> usadas{Versao(daSecao)};
          for (const TCidade& c : cidades[provedor]) usadas.insert(Versao(c.Versao));
          aceitas = "any (the table: ";
          bool primeira = true;
          for (const std::string& v : usadas) {
            aceitas += (primeira ? "" : ", ") + v;
            primeira = false;
          }
          aceitas += ")";
        }
        lida.Rotulo = aceitas;
      }
      lidas.push_back(std::move(lida));
    }
    // Each city to the row the factory picks for it.
    int comEnderecos = 0;
    std::map<std::string, int> semClasse;
    const std::vector<TCidade>& suas = cidades[provedor];
    for (const TCidade& c : suas) {
      const dn::TLinhaProvedor* escolhida = dn::TVozuNFSeXProviderManager::ProcurarProvedor(provedor, c.Versao, c.APIPropria);
      bool servida = false;
      for (TLinhaLida& l : lidas)
        if (l.Registro == escolhida) {
          ++l.Cidades;
          servida = true;
        }
      if (!servida) ++semClasse[Versao(c.Versao)];
      if (c.Enderecos) ++comEnderecos;
    }

    std::string versoes;
    for (const TLinhaLida& l : lidas) versoes += (versoes.empty() ? "" : "; ") + l.Rotulo;
    std::string cidadesCelula = std::to_string(suas.size());
    {
      std::string partes;
      int comLinha = 0;
      for (const TLinhaLida& l : lidas)
        if (l.Cidades > 0) {
          partes += (partes.empty() ? "" : ", ") + l.Rotulo + ": " + std::to_string(l.Cidades);
          ++comLinha;
        }
      if (comLinha > 1) cidadesCelula += " (" + partes + ")";
      if (!semClasse.empty()) {
        std::string t;
        for (const auto& [v, n] : semClasse) t += (t.empty() ? "" : ", ") + v + ": " + std::to_string(n);
        cidadesCelula += "; in a version it has no class for (no provider serves them): " + t;
      }
    }

    const auto nota = notas.find(provedor);
    std::string chaves = PorLinha(lidas, [](const TLinhaLida& l) { return Chaves(l.Autenticacao); });
    if (chaves == "none") chaves.clear();
    if (nota != notas.end() && !nota->second.Chaves.empty())
      chaves += (chaves.empty() ? "" : "; ") + nota->second.Chaves;
    const std::string certificado =
        PorLinha(lidas, [](const TLinhaLida& l) {
          if (!l.Autenticacao.RequerCertificado) return std::string("no");
          return std::string(l.CertificadoHTTP ? "yes" : "yes, not on the calls");
        });
    const std::string naoFaz = PorLinha(lidas, [](const TLinhaLida& l) { return Servicos(l.Servicos, true, false); });
    const std::string tambem = PorLinha(lidas, [](const TLinhaLida& l) { return Servicos(l.Servicos, false, true); });

    std::string enderecos;
    if (secaoComEnderecos.contains(provedor) || (!suas.empty() && comEnderecos == static_cast<int>(suas.size())))
      enderecos = "built in";
    else if (comEnderecos == 0)
      enderecos = "none built in";
    else
      enderecos = "built in for " + std::to_string(comEnderecos) + " of " + std::to_string(suas.size()) + " cities";
    if (nota != notas.end() && !nota->second.Enderecos.empty()) enderecos += "; " + nota->second.Enderecos;

    corpo << "| " << nome << " | " << Escapar(versoes) << " | " << Escapar(cidadesCelula) << " | "
          << Escapar(chaves.empty() ? "none" : chaves) << " | " << Escapar(certificado) << " | " << Escapar(naoFaz)
          << " | " << Escapar(tambem) << " | " << Escapar(enderecos) << " | "
          << Escapar(nota != notas.end() ? nota->second.Texto : std::string()) << " |\n";
    ++quantos;
  }
  for (const auto& [p, n] : notas)
    if (!registro.contains(p))
      throw std::runtime_error(std::string(kNotasProvedores) + ": " + std::string(conv::NomeProvedor(p)) +
                               " não tem linha em provedores.csv");

  std::ostringstream o;
  o << "# The NFS-e providers\n\n"
       "Generated by `vero_referencia`. Do not edit by hand; see the end of this file.\n\n"
       "One row a provider the program serves ("
    << quantos
    << " of them). A city is served by the provider its section `[<IBGE code>]` of the services table names "
       "(`Provedor`), in the layout version it names (`Versao`; when the city names none, the provider's "
       "section `[<provider>]` gives it); `Params=APIPropria:` in the city's section chooses the provider's own "
       "API. The built-in table is `documents/nfse/recursos/VozuNFSeXServicos.ini` in the sources; a services "
       "file of your own, named by `[VozuNFeMonitor]` `ArquivoWebServicesNFSe` (or `VozuNFSeXServicos.ini` "
       "beside the program), is read over it key by key: it needs only the cities and keys it changes or "
       "adds, in the same form. `NFSE.ObterInformacoesProvedor` answers, for the city configured, the "
       "provider, its version and the two lists the *Certificate*, *Settings*, *Cannot do* and *Also offers* "
       "columns come from. For a city served by no provider of the program ("
    << semProvedor
    << " of the table's cities name none), the commands that reach it answer `ERRO: `.\n\n"
       "The columns:\n\n"
       "- *Versions*: the layout versions the provider has a class for, and `own API` where it has one; a "
       "class taking any version shows the versions the table gives its cities.\n"
       "- *Cities*: the built-in cities that name it, by the version they are read in where they differ. A "
       "provider with none serves the cities your services file gives it.\n"
       "- *Settings*: what the provider requires besides the certificate, as the keys of the monitor's "
       "`[NFSe]` section (also set by `NFSE.SetAutenticacaoNFSe(user, password, access key, authorization "
       "key, secret phrase)`: `Usuario`, `Senha`, `ChaveAcesso`, `ChaveAutenticacao`, `FraseSecreta`), then, "
       "from the notes, other keys: those of the city's section in the services file (`ProNameSpace`, "
       "`Params=AliasCidade:<alias>` and the like), `IMEmitente` (the municipal registration) and "
       "`CNPJPrefeitura` (the city hall's CNPJ) of `[NFSe]`.\n"
       "- *Certificate*: whether the provider requires the certificate; `yes, not on the calls`: it does, but "
       "its service is called without presenting it as the client certificate.\n"
       "- *Cannot do*: of the sending, querying, cancelling and replacing services, those the provider does "
       "not offer, by the names `NFSE.ObterInformacoesProvedor` gives them; *Also offers*: the other "
       "services it offers.\n"
       "- *Addresses*: whether the built-in table holds the provider's service addresses (in the provider's "
       "section or in each of its cities'); where it does not, give them in your services file. The notes add "
       "where they are known to be unconfirmed, or where the real service cannot be reached.\n"
       "- *Notes*: what else a user of the provider must know, from `"
    << kNotasProvedores
    << "`.\n\n"
       "Where a cell differs between the provider's versions it is given by version (`1.00: …; 2.04: …`).\n\n"
       "| Provider | Versions | Cities | Settings | Certificate | Cannot do | Also offers | Addresses | Notes |\n"
       "|---|---|---|---|---|---|---|---|---|\n"
    << corpo.str()
    << "\n## Regenerating\n\n"
       "`cmake --build <build folder> --target vero_docs` writes this file to `<build folder>/docs/`; "
       "`<build folder>/bin/vero_referencia --fontes . --saida docs` (from the repository's root) writes it "
       "here. The test `referencia_atualizada` fails while the file here differs from what the registry, the "
       "services table and the notes give.\n";
  return o.str();
}

}  // namespace vero::monitor::referencia
