#pragma once
// A "VeroRevaruz.ini" with a non-default value for every key the pages
// show, as the save tests and the load-and-save benchmark read it.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "foundation/runtime/SysUtils.h"
#include "monitor/app/Controles.h"
#include "monitor/app/MapaChaves.h"
#include "monitor/app/TabelaControles.h"
#include "monitor/config/ConfigChave.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "testsupport/PortaLivre.h"

namespace vero::monitor::teste {

inline const TChaveConfig* ChaveDoStore(std::string_view secao, std::string_view chave) {
  for (TGrupoChaves grupo : TMonitorConfig::Grupos()) {
    for (const TChaveConfig& c : grupo()) {
      if (vero::rtl::SameText(c.Secao, secao) && vero::rtl::SameText(c.Chave, chave) &&
          c.Uso != TUsoChave::SoLida)
        return &c;
    }
  }
  return nullptr;
}

inline std::string_view GrupoDoRadio(std::string_view controle) {
  for (const TDefControle& d : TabelaControles()) {
    if (d.Nome == controle && d.Tipo == TTipoControle::RadioButton) return d.Grupo;
  }
  return {};
}

struct TConfiguracaoCompleta {
  // The file's bytes, as written in the program folder.
  std::string Texto;
  // The keys whose value cannot be chosen freely ("Section.Key"): the
  // second radio button of a group can only be ticked instead of the
  // first, a list of one shows only its item, and so on.
  std::set<std::string> Presos;
  // What kept the file from being complete; empty when it is.
  std::vector<std::string> Falhas;
};

// The values, each of a kind its control can show back, written by a store
// for the controls k of a window over the program folder pasta (ending in
// '/'), then given a person's comment, a comment inside a section and a
// section of their own. The folders and the price file the values name are
// made in pasta.
inline TConfiguracaoCompleta ConfiguracaoCompleta(TControles& k, const std::string& pasta) {
  TConfiguracaoCompleta r;
  const std::string arquivo = pasta + "VeroRevaruz.ini";
  TMonitorConfig config(arquivo);
  config.DefinirValoresPadrao();
  std::set<std::string> feitas;
  std::set<std::string> grupos;
  for (const TMapaChave& e : MapaChaves()) {
    const std::string nome = std::string(e.Secao) + "." + std::string(e.Chave);
    if (!feitas.insert(nome).second) continue;
    const TChaveConfig* chave = ChaveDoStore(e.Secao, e.Chave);
    if (chave == nullptr) {
      r.Falhas.push_back(nome + " is not a key of the store");
      continue;
    }
    const TCampoConfig campo = chave->Campo(config);
    if (const std::string_view grupo = GrupoDoRadio(e.Controle); !grupo.empty()) {
      if (!grupos.insert(std::string(grupo)).second) {
        r.Presos.insert(nome);
        continue;
      }
    }
    if (auto* b = std::get_if<bool*>(&campo)) {
      **b = !**b;
    } else if (auto* i = std::get_if<int32_t*>(&campo)) {
      auto* combo = dynamic_cast<TComboBox*>(k.Encontrar(e.Controle));
      if (combo && combo->Items().Count() > 1) {
        **i = **i == 1 ? 0 : 1;
      } else {
        **i += 7;
      }
    } else if (auto* d = std::get_if<double*>(&campo)) {
      **d += 2.5;
    } else if (auto* t = std::get_if<std::string*>(&campo)) {
      auto* combo = dynamic_cast<TComboBox*>(k.Encontrar(e.Controle));
      const bool porTexto = e.Tipo == TTipoMapa::ItemPorTexto || e.Tipo == TTipoMapa::ItemPorTextoOuUltimo;
      if (porTexto && combo && combo->Items().Count() == 1) {
        // A list of one: its item is all the control can show.
        **t = combo->Items()[0];
        r.Presos.insert(nome);
      } else if (porTexto && combo && combo->Items().Count() > 1) {
        // Another item of the list than the default one.
        const int ultimo = combo->Items().Count() - 1;
        **t = combo->Items()[combo->Items()[ultimo] == **t ? 0 : ultimo];
      } else if (e.Tipo == TTipoMapa::Linhas) {
        **t = "primeira\\x0D\\x0Asegunda";
      } else {
        **t = "v-" + std::string(e.Chave);
      }
    }
  }
  // The boleto page keeps a document and a postal code only as its masks
  // write them, and the log folder with its delimiter; the NCM folder
  // must be there for the save to take it. A city is kept by its code
  // only when the state's list holds it, which the page routines fill:
  // code 0 keeps the name itself. No installed printer is listed.
  std::filesystem::create_directories(pasta + "ncm");
  config.BOLETO.CNPJCPF = "11.222.333/0001-81";
  config.BOLETO.CEP = "12345-678";
  config.BOLETO.PathGravarRegistro = "v-PathGravarRegistro/";
  config.BOLETO.CodCidade = 0;
  config.BOLETO.Impressora.clear();
  // A state would have its cities fetched from the locality service.
  config.BOLETO.UF.clear();
  r.Presos.insert("BOLETO.UF");
  config.NCM.DirNCMSalvar = pasta + "ncm";
  r.Presos.insert("BOLETO.CodCidade");
  r.Presos.insert("BOLETO.Impressora");
  // Libraries the components take as a set, shown back as they are.
  config.DFe.Certificado.SSLLib = 1;
  config.DFe.Certificado.CryptLib = 1;
  config.DFe.Certificado.HttpLib = 3;
  config.DFe.Certificado.XmlSignLib = 4;
  // One source of the certificate: the serial number clears the others.
  config.DFe.Certificado.ArquivoPFX.clear();
  config.DFe.Certificado.URLPFX.clear();
  // No printer is installed to be chosen.
  config.DFe.Geral.Impressora.clear();
  config.DFe.NFCe.ImpressoraPadrao.clear();
  for (const char* nome : {"Certificado.ArquivoPFX", "Certificado.URLPFX", "Geral.Impressora", "NFCe.ImpressoraPadrao"})
    r.Presos.insert(nome);
  // The page shows the accountant's CNPJ through its mask.
  config.DFe.CNPJContador = "12.345.678/0001-95";
  // A chosen price-checker model starts its server at the load: it needs
  // its price file and a port of its own.
  config.TC.Arq_Precos = pasta + "precos.txt";
  std::ofstream(config.TC.Arq_Precos) << "789|CAFE 500G|12,50|UN\r\n";
  config.TC.TCP_Porta = vero::testsupport::PortaLivre();
  // The options of the saved files need the saving itself.
  if (!config.DFe.Arquivos.Salvar) {
    const std::set<std::string_view> opcoes{"cbxPastaMensal",    "cbxAdicionaLiteral",       "cbxEmissaoPathNFe",
                                            "cbxSalvaPathEvento", "cbxSalvarNFesProcessadas", "cbxSepararPorCNPJ",
                                            "cbxSepararporModelo"};
    for (const TMapaChave& e : MapaChaves()) {
      if (opcoes.count(e.Controle) == 0) continue;
      const TChaveConfig* opcao = ChaveDoStore(e.Secao, e.Chave);
      if (opcao == nullptr) continue;
      *std::get<bool*>(opcao->Campo(config)) = false;
      r.Presos.insert(std::string(e.Secao) + "." + std::string(e.Chave));
    }
  }
  // Watched folders must be there for the save to take them.
  std::filesystem::create_directories(pasta + "ent");
  std::filesystem::create_directories(pasta + "sai");
  config.VeroRevaruz.TXT_Entrada = pasta + "ent/";
  config.VeroRevaruz.TXT_Saida = pasta + "sai/";
  // An address file is kept only when it is there; the program's own
  // replaces a missing one.
  for (std::string* servicos :
       {&config.DFe.VozuNFeMonitor.ArquivoWebServices, &config.DFe.VozuNFeMonitor.ArquivoWebServicesCTe,
        &config.DFe.VozuNFeMonitor.ArquivoWebServicesMDFe, &config.DFe.VozuNFeMonitor.ArquivoWebServicesGNRe,
        &config.DFe.VozuNFeMonitor.ArquivoWebServiceseSocial, &config.DFe.VozuNFeMonitor.ArquivoWebServicesReinf,
        &config.DFe.VozuNFeMonitor.ArquivoWebServicesBPe, &config.DFe.VozuNFeMonitor.ArquivoWebServicesNFSe}) {
    *servicos = pasta + *servicos;
    std::ofstream(*servicos).flush();
  }
  // The log shown in the answers needs the log itself.
  if (!config.VeroRevaruz.Gravar_Log) {
    config.VeroRevaruz.MostraLogEmRespostasEnviadas = false;
    r.Presos.insert("VeroRevaruz.MostraLogEmRespostasEnviadas");
  }
  // What the save takes from outside the pages: the password marker and
  // the lines' parameters as the devices hold them (the fiscal printer's
  // model asks for hardware flow control).
  config.VeroRevaruz.HashSenha = "00012345";
  config.ECF.SerialParams = "BAUD=19200 HANDSHAKE=RTS/CTS HARDFLOW";
  config.CHQ.SerialParams = "BAUD=19200";
  config.LCB.Device = "BAUD=4800 DATA=7";
  config.BAL.Device = "BAUD=2400";
  config.PosPrinter.SerialParams = "BAUD=38400";
  config.SAT.SATExtrato.ParamsString = "BAUD=57600";
  config.SalvarArquivo();

  std::string texto;
  {
    std::ifstream in(arquivo, std::ios::binary);
    texto.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  texto.insert(0, "; configurado pela loja\r\n");
  const size_t ecf = texto.find("[ECF]\r\n");
  if (ecf == std::string::npos) {
    r.Falhas.push_back("the store wrote no [ECF] section");
  } else {
    texto.insert(ecf + 7, "; impressora do caixa 2\r\n");
  }
  texto += "[MinhaLoja]\r\nFilial=Centro\r\n\r\n";
  std::ofstream(arquivo, std::ios::binary | std::ios::trunc) << texto;
  r.Texto = std::move(texto);
  return r;
}

}  // namespace vero::monitor::teste
