// The battle units' shared rules: stat formulas, weighted picks, skill sets, summons.
