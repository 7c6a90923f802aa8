// The document families whose INI text the reference describes: each runs
// the family's own reader on a text and its XML writer on what was read.

#include <stdlib.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuTitulo.h"
#include "documents/bpe/BPeClass.h"
#include "documents/bpe/BPeIniReader.h"
#include "documents/bpe/BPeXmlWriter.h"
#include "documents/cte/CTeClass.h"
#include "documents/cte/CTeIniReader.h"
#include "documents/cte/CTeXmlWriter.h"
#include "documents/mdfe/MDFeClass.h"
#include "documents/mdfe/MDFeIniReader.h"
#include "documents/mdfe/MDFeXmlWriter.h"
#include "documents/nfe/NFeIniReader.h"
#include "documents/nfe/NFeXmlWriter.h"
#include "documents/nfe/VozuNFeClasses.h"
#include "documents/esocial/VozuZarpeSocial.h"
#include "documents/esocial/ZarpeSocialEventos.h"
#include "documents/gnre/GNREClass.h"
#include "documents/reinf/VozuReinf.h"
#include "documents/reinf/VozuReinfEventos.h"
#include "documents/gnre/GNREGuias.h"
#include "documents/gnre/GNREXmlWriter.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/sat/vknCFe.h"
#include "documents/nfse/VozuNFSeXClass.h"
#include "documents/nfse/providers/VozuNFSeXProviderManager.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/tests/referencia/gerador/IniDocumentos.h"

namespace vero::monitor::referencia {
namespace {

// The writer only tells which elements the rows fill: a document the probe
// leaves incomplete may fail there, after the reading.
template <typename W, typename D>
void Escrever(D& documento) {
  try {
    W w(documento);
    w.GerarXml();
  } catch (const std::exception&) {
  }
}

namespace dn = vero::documents::nfse;
namespace nconv = vero::documents::VozuNFSeXConversao;

// An NFS-e layout: the provider row's reader on the text, then its writer
// on the note read.
std::function<void(const std::string&)> LerNFSe(nconv::TnfseProvedor provedor, nconv::TVersaoNFSe versao,
                                                bool api) {
  // Made here, unwatched: making a provider reads the services table.
  struct TComProvedor {
    dn::TVozuNFSeX Componente;
    std::unique_ptr<dn::IVozuNFSeXProvider> Provedor;
  };
  auto c = std::make_shared<TComProvedor>();
  c->Provedor = dn::TVozuNFSeXProviderManager::GetProvider(c->Componente, provedor, versao, api);
  if (!c->Provedor) throw std::runtime_error("provedor sem classe");
  return [c](const std::string& ini) {
    dn::IVozuNFSeXProvider* p = c->Provedor.get();
    dn::TNFSe nota;
    p->LerIni(ini, nota);
    try {
      std::string xml, alertas;
      p->GerarXml(nota, xml, alertas);
    } catch (const std::exception&) {
    }
  };
}

// The readers that sign what they read sign with this one.
const std::string kCertificado = std::string(VERO_TESTDATA_DIR) +
                                 "/test-certs/nfephp-org+sped-nfe/tests/fixtures/certs/"
                                 "novo_cert_cnpj_06157250000116_senha_minhasenha.pfx";
constexpr const char* kSenhaCertificado = "minhasenha";

// The eSocial events: the component made here, unwatched, in the layout
// whose schemas the tests judge by; each reading starts from an empty list.
std::function<void(const std::string&)> LereSocial() {
  auto c = std::make_shared<vero::documents::esocial::TZarpeSocial>();
  c->Configuracoes().Geral().SetVersaoDF(vero::documents::vkesConversaoeSocial::TVersaoeSocial::veS01_03_00);
  c->Configuracoes().Arquivos().SetSalvar(false);
  c->Configuracoes().Geral().SetSalvar(false);
  c->Configuracoes().Geral().SetSSLCryptLib(vero::documents::TSSLCryptLib::cryOpenSSL);
  c->Configuracoes().Geral().SetSSLXmlSignLib(vero::documents::TSSLXmlSignLib::xsLibXml2);
  c->Configuracoes().Certificados().SetArquivoPFX(kCertificado);
  c->Configuracoes().Certificados().SetSenha(kSenhaCertificado);
  c->Configuracoes().Geral().SetIdEmpregador("06157250000116");
  c->Configuracoes().Arquivos().SetPathSchemas(std::string(VERO_TESTDATA_DIR) + "/xsd-esocial/");
  return [c](const std::string& ini) {
    c->Eventos().Clear();
    if (!c->Eventos().LoadFromIni(ini)) throw std::runtime_error("nenhum evento lido");
    try {
      c->Eventos().GerarXMLs();
    } catch (const std::exception&) {
    }
  };
}

// A folder for what a reader writes while it reads, removed at exit.
const std::string& PastaDeEscrita() {
  struct TPasta {
    TPasta() {
      std::string modelo = (std::filesystem::temp_directory_path() / "vero-referencia-escrita-XXXXXX").string();
      if (::mkdtemp(modelo.data()) == nullptr) throw std::runtime_error("mkdtemp");
      Caminho = modelo;
    }
    ~TPasta() {
      std::error_code ec;
      std::filesystem::remove_all(Caminho, ec);
    }
    std::string Caminho;
  };
  static const TPasta pasta;
  return pasta.Caminho;
}

// The EFD-Reinf events, the same way, on layout 2.01.02; its reader writes
// each event it reads.
std::function<void(const std::string&)> LerReinf() {
  auto c = std::make_shared<vero::documents::reinf::TVozuReinf>();
  c->Configuracoes().Geral().SetVersaoDF(vero::documents::vknConversaoReinf::TVersaoReinf::v2_01_02);
  c->Configuracoes().Arquivos().SetSalvar(false);
  c->Configuracoes().Geral().SetSalvar(false);
  c->Configuracoes().Geral().SetSSLCryptLib(vero::documents::TSSLCryptLib::cryOpenSSL);
  c->Configuracoes().Geral().SetSSLXmlSignLib(vero::documents::TSSLXmlSignLib::xsLibXml2);
  c->Configuracoes().Certificados().SetArquivoPFX(kCertificado);
  c->Configuracoes().Certificados().SetSenha(kSenhaCertificado);
  c->Configuracoes().Geral().SetIdContribuinte("06157250000116");
  c->Configuracoes().Geral().SetIdTransmissor("06157250000116");
  c->Configuracoes().Arquivos().SetPathSchemas(std::string(VERO_TESTDATA_DIR) + "/xsd-reinf/");
  c->Configuracoes().Arquivos().SetPathSalvar(PastaDeEscrita());
  c->Configuracoes().Arquivos().SetPathReinf(PastaDeEscrita());
  return [c](const std::string& ini) {
    c->Eventos().Clear();
    if (!c->Eventos().LoadFromIni(ini)) throw std::runtime_error("nenhum evento lido");
    try {
      c->Eventos().GerarXMLs();
    } catch (const std::exception&) {
    }
  };
}

}  // namespace

const std::vector<TFamiliaIni>& FamiliasIni() {
  static const std::vector<TFamiliaIni> familias = {
      {"nfe", "NF-e and NFC-e", "`TNFeIniReader` and `TNFeIniWriter` (`documents/nfe`)",
       "`NFE.CriarNFe`, `NFE.CriarEnviarNFe`, `NFE.AdicionarNFe`; `NFE.GerarIniNFe` and `NFE.LerNFe` write it",
       [](const std::string& ini) {
         auto nfe = std::make_unique<vero::documents::nfe::TNFe>();
         vero::documents::nfe::TNFeIniReader leitor(nfe.get());
         leitor.Ambiente = 2;
         leitor.tpEmis = 1;
         leitor.LerIni(ini);
         Escrever<vero::documents::nfe::TNFeXmlWriter>(*nfe);
       },
       "", false},
      {"cte", "CT-e, CT-e OS and GTV-e", "`TCTeIniReader` and `TCTeIniWriter` (`documents/cte`)",
       "`CTE.CriarCTe`, `CTE.CriarEnviarCTe`, `CTE.AdicionarCTe`; `CTE.GerarIniCTe` and `CTE.LerCTe` write it",
       [](const std::string& ini) {
         auto cte = std::make_unique<vero::documents::cte::TCTe>();
         vero::documents::cte::TCTeIniReader leitor(cte.get());
         leitor.VersaoDF = vero::documents::vkteConversaoCTe::TVersaoCTe::ve400;
         leitor.Ambiente = vero::documents::VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
         leitor.FormaEmissaoCodigo = 1;
         leitor.LerIni(ini);
         Escrever<vero::documents::cte::TCTeXmlWriter>(*cte);
       },
       "", false},
      {"mdfe", "MDF-e", "`TMDFeIniReader` and `TMDFeIniWriter` (`documents/mdfe`)",
       "`MDFE.CriarMDFe`, `MDFE.CriarEnviarMDFe`, `MDFE.AdicionarMDFe`",
       [](const std::string& ini) {
         auto mdfe = std::make_unique<vero::documents::mdfe::TMDFe>();
         vero::documents::mdfe::TMDFeIniReader(mdfe.get()).LerIni(ini);
         Escrever<vero::documents::mdfe::TMDFeXmlWriter>(*mdfe);
       },
       "", false},
      {"bpe", "BP-e", "`TBPeIniReader` and `TBPeIniWriter` (`documents/bpe`)",
       "`BPE.CriarBPe`, `BPE.CriarEnviarBPe`; `BPE.GerarIniBPe` writes it",
       [](const std::string& ini) {
         auto bpe = std::make_unique<vero::documents::bpe::TBPe>();
         vero::documents::bpe::TBPeIniReader leitor(bpe.get());
         leitor.Ambiente = 2;
         leitor.tpEmis = 1;
         leitor.LerIni(ini);
         Escrever<vero::documents::bpe::TBPeXmlWriter>(*bpe);
       },
       "", false},
      {"gnre", "GNRE guide", "`LerGNREIni` and `TGNREW` (`documents/gnre`)",
       "`GNRE.GerarGuia`, `GNRE.GerarXML`",
       [](const std::string& ini) {
         vero::documents::gnre::TGNRE guia;
         vero::documents::gnre::LerGNREIni(guia, ini);
         try {
           vero::documents::gnre::TGNREW(guia).GerarXml();
         } catch (const std::exception&) {
         }
       },
       "One `[CampoExtra]` is read in place of `[CampoExtra1]` and on when those are absent.", true},
      {"sat", "SAT sale (CF-e)", "`TCFe::LoadFromIni` and its XML writer (`documents/sat`)",
       "`SAT.CriarCFe`, `SAT.CriarEnviarCFe`, `SAT.EnviarCFe`",
       [](const std::string& ini) {
         vero::documents::sat::TCFe cfe;
         if (!cfe.LoadFromIni(ini)) throw std::runtime_error("INI do CFe recusado");
         try {
           cfe.GerarXML(true);
         } catch (const std::exception&) {
         }
       },
       "The monitor fills the identification (`[SAT]`, `[SATSwH]`) and the issuer (`[SATEmit]`) from its settings "
       "before it reads the text; keys of the text's own `[Identificacao]` and `[Emitente]` then win.", true},
      {"esocial", "eSocial event (S-1000)", "the event's reader and writer (`documents/esocial`, layout S-1.3)",
       "`ESOCIAL.CriarEventoeSocial`, `ESOCIAL.CriarEnviareSocial`",
       LereSocial(),
       "The text's first section names the event (`[evtInfoEmpregador]` is S-1000) and each event type reads "
       "sections of its own: this file lists those the S-1000 reader (the employer's information) asks for.",
       true},
      {"reinf", "EFD-Reinf event (R-1000)", "the event's reader and writer (`documents/reinf`, layout 2.01.02)",
       "`REINF.CriarEventoReinf`, `REINF.CriarEnviarReinf`",
       LerReinf(),
       "The text's first section names the event (`[evtInfoContri]` is R-1000) and each event type reads "
       "sections of its own: this file lists those the R-1000 reader (the taxpayer's information) asks for.",
       true},
      {"boleto", "Boleto: beneficiary, account, bank and titles", "`TVidoZizave::LerTextoIni` (`boleto/core`)",
       "`BOLETO.ConfigurarDados`, `BOLETO.IncluirTitulos` and the other `BOLETO` commands that take titles",
       [c = std::make_shared<vero::boleto::TVidoZizave>()](const std::string& ini) {
         c->ListadeBoletos()->Clear();
         c->LerTextoIni(ini);
       },
       "No XML is written from it: the titles go into the remittance (`BOLETO.GerarRemessa`), the PDF "
       "(`BOLETO.GerarPDF`) or the bank's API, so the *Element* columns stay empty.",
       true},
      {"nfse-abrasf1", "NFS-e RPS, ABRASF 1 layouts",
       "the NFS-e reader of the city's provider (`documents/nfse`; here the ABRASF 1.00 layout as Thema reads it)",
       "`NFSE.CriarEnviarRPS`, `NFSE.AdicionarRPS`, `NFSE.GerarLoteRPS`, `NFSE.SubstituirNFSe`",
       LerNFSe(nconv::TnfseProvedor::proThema, nconv::TVersaoNFSe::ve100, false),
       "Each city's provider reads the text with its own layout: the keys of the layouts that read keys of "
       "their own are in [nfse-leiautes.md](nfse-leiautes.md). The NFS-e writers walk no field table, so "
       "the *Element* columns stay empty.", true},
      {"nfse-abrasf2", "NFS-e RPS, ABRASF 2 layouts",
       "the NFS-e reader of the city's provider (`documents/nfse`; here the ABRASF 2.02 layout as GestaoISS reads "
       "it)",
       "`NFSE.CriarEnviarRPS`, `NFSE.AdicionarRPS`, `NFSE.GerarLoteRPS`, `NFSE.SubstituirNFSe`",
       LerNFSe(nconv::TnfseProvedor::proGestaoISS, nconv::TVersaoNFSe::ve202, false),
       "Each city's provider reads the text with its own layout: the keys of the layouts that read keys of "
       "their own are in [nfse-leiautes.md](nfse-leiautes.md). The NFS-e writers walk no field table, so "
       "the *Element* columns stay empty.", true},
      {"nfse-nacional", "NFS-e DPS, national layout",
       "the national layout's NFS-e reader (`documents/nfse`, layout 1.01)",
       "`NFSE.CriarEnviarRPS`, `NFSE.AdicionarRPS`, `NFSE.GerarLoteRPS` for a city of the national provider",
       LerNFSe(nconv::TnfseProvedor::proPadraoNacional, nconv::TVersaoNFSe::ve101, false),
       "The providers' own APIs over the national layout read the same text; the keys of the layouts that read "
       "keys of their own are in [nfse-leiautes.md](nfse-leiautes.md). The NFS-e writers walk no field table, so "
       "the *Element* columns stay empty.", true},
  };
  return familias;
}

std::string LeiautesNFSe(const std::function<std::string(const std::string& nome)>& exemplo) {
  const auto& familias = FamiliasIni();
  auto familia = [&](const std::string& nome) -> const TFamiliaIni& {
    for (const TFamiliaIni& f : familias)
      if (f.Nome == nome) return f;
    throw std::runtime_error("família ausente: " + nome);
  };
  // What the documented layouts read, section and key folded.
  std::set<std::string> documentadas;
  for (const char* nome : {"nfse-abrasf1", "nfse-abrasf2", "nfse-nacional"})
    for (const auto& [secao, chaves] : ChavesLidas(familia(nome), exemplo(nome)))
      for (const std::string& c : chaves) documentadas.insert(vero::rtl::UpperCase(secao + "\n" + c));

  std::map<std::string, std::string> bases;
  for (const dn::TLinhaProvedor& l : dn::LinhasProvedores()) bases.emplace(std::string(l.Classe), std::string(l.Base));
  std::ostringstream corpo;
  int com = 0, sem = 0;
  std::vector<std::string> recusados;
  for (const dn::TLinhaProvedor& l : dn::LinhasProvedores()) {
    // The documented layout the row's class builds on gives its example.
    std::string b = std::string(l.Classe);
    while (bases.contains(b) && bases[b] != b) {
      const std::string proxima = bases[b];
      if (proxima == "TVozuNFSeProviderPadraoNacional" || !bases.contains(proxima)) {
        b = proxima;
        break;
      }
      b = proxima;
    }
    const std::string base = b == "TVozuNFSeProviderABRASFv1"       ? "nfse-abrasf1"
                             : b == "TVozuNFSeProviderPadraoNacional" ? "nfse-nacional"
                                                                     : "nfse-abrasf2";
    const bool qualquer = l.Versao == dn::kQualquerVersao;
    const auto versao = qualquer ? nconv::TVersaoNFSe::ve100 : static_cast<nconv::TVersaoNFSe>(l.Versao);
    TFamiliaIni f{std::string(l.Classe), "", "", "", LerNFSe(l.Provedor, versao, l.APIPropria == 1), "", true};
    std::vector<std::string> proprias;
    bool lido = true;
    for (const auto& [secao, chaves] : ChavesLidas(f, exemplo(base), &lido)) {
      // A city's section is the services table, read by the layout.
      if (secao.find_first_not_of("0123456789") == std::string::npos) continue;
      std::string lista;
      for (const std::string& c : chaves)
        if (!documentadas.contains(vero::rtl::UpperCase(secao + "\n" + c))) lista += (lista.empty() ? "" : ", ") + ("`" + c + "`");
      if (!lista.empty()) proprias.push_back("`[" + secao + "]` " + lista);
    }
    if (!lido) {
      recusados.push_back(std::string(nconv::NomeProvedor(l.Provedor)).substr(3) + " " +
                          (qualquer ? std::string("(any version)") : nconv::VersaoNFSeToStr(versao)));
    }
    if (proprias.empty()) {
      ++sem;
      continue;
    }
    ++com;
    std::string versaoTexto = qualquer ? std::string("any") : nconv::VersaoNFSeToStr(versao);
    if (l.APIPropria == 1) versaoTexto += ", own API";
    corpo << "| " << std::string(nconv::NomeProvedor(l.Provedor)).substr(3) << " | " << versaoTexto << " | `"
          << l.Classe << "` | ";
    for (size_t i = 0; i < proprias.size(); ++i) corpo << (i == 0 ? "" : "; ") << proprias[i];
    corpo << " |\n";
  }
  std::ostringstream o;
  o << "# NFS-e layouts with keys of their own\n\n"
       "Generated by `vero_referencia`. Do not edit by hand; see [ini-documentos.md](../ini-documentos.md) for "
       "how it is made and regenerated.\n\n"
       "A city's provider reads the RPS text with its own layout. The references document three: "
       "[ABRASF 1](nfse-abrasf1.md), [ABRASF 2](nfse-abrasf2.md) and the [national layout](nfse-nacional.md). "
       "Each provider row's reader was run over the example of the one its class builds on (the national "
       "example for the own APIs over the national layout, the ABRASF 2 example for the others of no ABRASF "
       "generation), probed the same way; below are the rows whose reader reads keys none of the three reads, "
       "with those keys by section. "
    << sem << " rows read no key of their own and are not listed.\n\n"
    << "| Provider | Version | Class | Keys of its own |\n|---|---|---|---|\n"
    << corpo.str();
  if (!recusados.empty()) {
    o << "\nReaders that refuse their example, listed by what they read before: ";
    for (size_t i = 0; i < recusados.size(); ++i) o << (i == 0 ? "" : ", ") << recusados[i];
    o << ".\n";
  }
  (void)com;
  return o.str();
}

}  // namespace vero::monitor::referencia
